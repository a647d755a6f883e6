#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/services/purchases/IAPCataloguePort.h"

// The store catalogue (InAppUnit) and its grants (InAppGrant) as the purchase service asks for
// them. Installed for every run by ShopSetup::Register.
class ShopCatalogue final : public Tovrik::IAPCataloguePort {
 public:
  const Tovrik::IAPProduct::List& Products() override;
  Tovrik::IAPProduct::Ptr FindByIdentifier(const std::string& identifier) override;
  Tovrik::IAPProduct::Ptr FindByKey(const std::string& key) override;
  Tovrik::PurchaseGrant GrantOf(const std::string& identifier) override;
  std::optional<Tovrik::PurchaseGrant::Credited> Credit(
      const Tovrik::PurchaseGrant& grant) override;
  void ShowOnHub(const std::shared_ptr<ProductData>& creature) override;

 private:
  Tovrik::IAPProduct::List products_;
  bool built_ = false;
};
