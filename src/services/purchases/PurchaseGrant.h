#pragma once

#include <memory>
#include <string>

class ProductData;

namespace Tovrik {

// What one purchase gives the player, as the purchase service keeps it with a pending purchase:
// resources (a resource list such as "3,95;1,950"), at most one creature, and for the no-ads
// product the ad-removal flag. What a product grants, and the crediting itself, belong to the
// catalogue (IAPCataloguePort).
struct PurchaseGrant {
  std::string inAppName;  // catalogue key of the product sold
  std::string resources;  // resource list; empty for none
  int creatureId = -1;    // -1 for none
  bool noAds = false;

  // What a credit wrote.
  struct Credited {
    std::shared_ptr<ProductData> creature;  // null when the grant has none
  };

  // Resource id and amount of one resource of the list (0 when it is not listed).
  int Amount(int resid) const;
  // True when the grant gives nothing at all.
  bool Empty() const { return resources.empty() && creatureId <= 0 && !noAds; }

  bool operator==(const PurchaseGrant&) const = default;
};

}  // namespace Tovrik
