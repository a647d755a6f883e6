#pragma once

#include <memory>
#include <optional>

#include "src/services/purchases/PurchaseGrant.h"
#include "src/shop/catalogue/InAppUnit.h"

class ProductData;

// What one purchase of a catalogue product gives the player: resources (a resource list such as
// "3,95;1,950"), at most one creature, and for the no-ads product the ad-removal flag.
//
// Every road that credits a purchase (the shop's callback, the next start's leftovers) credits the
// same InAppGrant, so a product gives the same wherever and whenever it is granted:
//   coin packs      their coins;
//   packs           bucks, coins and the creature (the third amount is not granted by any screen);
//   chests          coins and the creature, or with WithBucks (the pack and chest offer) also the
//                   bucks;
//   no ads          only the "NoAdsFlag" preference;
//   anything else   the first pair of its typed amount.
// The purchase service keeps the record (Tovrik::PurchaseGrant) and asks the shop's catalogue
// (ShopCatalogue) for what a product gives and for the credit.
struct InAppGrant : Tovrik::PurchaseGrant {
  static InAppGrant Of(const InAppUnit& unit);
  static InAppGrant WithBucks(const InAppUnit& unit);

  // Credits the grant: resources, creature (level 1, not an egg) and flag. Run it inside an open
  // db::Transaction of the player file so that it commits or rolls back with the caller's writes;
  // none when a write failed (the caller then rolls back). A creature that the creature catalogue
  // does not hold is left out with a log line; the rest is still credited.
  std::optional<Credited> Credit() const;

  // Shows a newly credited creature on the home hub, when the hub exists: in the first empty team
  // slot, or else on the page that holds it.
  static void ShowOnHub(const std::shared_ptr<ProductData>& creature);

  bool operator==(const InAppGrant&) const = default;
};
