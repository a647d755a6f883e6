/*
 * Adapts the catalogue and its grants to the interface the purchase service calls. Products are
 * copied into the service's own type, while grants and credits are passed on to InAppGrant.
 */
#include "src/shop/catalogue/ShopCatalogue.h"

#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace {

Tovrik::IAPProduct::Ptr ViewOf(const InAppUnit& unit) {
  auto product = std::make_shared<Tovrik::IAPProduct>();
  product->inAppName = unit.inAppName;
  product->identifier = unit.identifier;
  product->strDisplayName = unit.strDisplayName;
  product->price_current = unit.price_current;
  product->amount_current = unit.amount_current;
  product->product_type = unit.product_type;
  return product;
}

}  // namespace

const Tovrik::IAPProduct::List& ShopCatalogue::Products() {
  if (!built_) {
    built_ = true;
    // The views are made once and kept, so lookups by store id return the same objects; FindByKey
    // makes a new one on each call.
    for (const auto& unit : InAppUnit::GetAllInAppUnits()) products_.push_back(ViewOf(*unit));
  }
  return products_;
}

Tovrik::IAPProduct::Ptr ShopCatalogue::FindByIdentifier(const std::string& identifier) {
  for (const auto& product : Products()) {
    if (product->identifier == identifier) return product;
  }
  return nullptr;
}

Tovrik::IAPProduct::Ptr ShopCatalogue::FindByKey(const std::string& key) {
  const auto unit = InAppUnit::LoadInAppForIdentifier(key);
  return unit ? ViewOf(*unit) : nullptr;
}

Tovrik::PurchaseGrant ShopCatalogue::GrantOf(const std::string& identifier) {
  // Uses Of, so a chest looked up here gives coins and its creature without the bucks. An unknown
  // id gives a default grant.
  if (const auto unit = InAppUnit::FindByIdentifier(identifier)) return InAppGrant::Of(*unit);
  return {};
}

std::optional<Tovrik::PurchaseGrant::Credited> ShopCatalogue::Credit(
    const Tovrik::PurchaseGrant& grant) {
  // InAppGrant adds no fields to its base, so rebuilding it from the plain grant loses nothing.
  return InAppGrant{grant}.Credit();
}

void ShopCatalogue::ShowOnHub(const std::shared_ptr<ProductData>& creature) {
  InAppGrant::ShowOnHub(creature);
}
