#pragma once

#include <string>

// What the event log reads of the store catalogue entry of a bought product (the shop's InAppUnit):
// its store id, its current price text, its catalogue key and its content as a resource list.
struct InAppPurchase {
  std::string identifier;
  std::string price_current;
  std::string inAppName;
  std::string amount_current;

  // The same fields of any catalogue entry type that has them.
  template <class Unit>
  static InAppPurchase From(const Unit& unit) {
    return InAppPurchase{std::string(unit.identifier), std::string(unit.price_current),
                         std::string(unit.inAppName), std::string(unit.amount_current)};
  }
};
