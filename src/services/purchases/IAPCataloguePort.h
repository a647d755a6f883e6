#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/services/purchases/IAPProduct.h"
#include "src/services/purchases/PurchaseGrant.h"

class ProductData;

namespace Tovrik {

// What the purchase service needs of the store catalogue, which the shop holds above it: the
// products to register with the store, a product by store identifier or by catalogue key, what a
// purchase of a product gives, and the grant itself. The shop installs its catalogue at start-up
// (ShopSetup::Register, through IAPCatalogue::Set).
class IAPCataloguePort {
 public:
  virtual ~IAPCataloguePort() = default;

  // Every product in catalogue order; the same list on every call of the run.
  virtual const IAPProduct::List& Products() = 0;
  // The first product in catalogue order whose store identifier is `identifier`, or null.
  virtual IAPProduct::Ptr FindByIdentifier(const std::string& identifier) = 0;
  // The product of a catalogue key, or null (logged).
  virtual IAPProduct::Ptr FindByKey(const std::string& key) = 0;
  // What one purchase of the first product with the store identifier gives; empty for an
  // identifier that no product carries.
  virtual PurchaseGrant GrantOf(const std::string& identifier) = 0;
  // Credits a grant (resources, creature, flag). Run it inside an open db::Transaction of the
  // player file so that it commits or rolls back with the caller's writes; none when a write
  // failed (the caller then rolls back).
  virtual std::optional<PurchaseGrant::Credited> Credit(const PurchaseGrant& grant) = 0;
  // Shows a newly credited creature on the home hub, when the hub exists.
  virtual void ShowOnHub(const std::shared_ptr<ProductData>& creature) = 0;
};

// No catalogue: nothing is sold and a grant is never credited, so a purchase delivered anyway stays
// pending until a run with the catalogue grants it.
class NullIAPCataloguePort final : public IAPCataloguePort {
 public:
  const IAPProduct::List& Products() override { return none_; }
  IAPProduct::Ptr FindByIdentifier(const std::string&) override { return nullptr; }
  IAPProduct::Ptr FindByKey(const std::string&) override { return nullptr; }
  PurchaseGrant GrantOf(const std::string&) override { return {}; }
  std::optional<PurchaseGrant::Credited> Credit(const PurchaseGrant&) override {
    return std::nullopt;
  }
  void ShowOnHub(const std::shared_ptr<ProductData>&) override {}

 private:
  const IAPProduct::List none_{};
};

}  // namespace Tovrik
