#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/shop/catalogue/InAppUnit.h"

namespace IAP {

// How the shortfall prompt helps a player who could not pay a price: a small gap gets an ad for
// 100 coins or 10 bucks; a larger one up to two offers of the missing resource that each cover it.
struct ShortfallRules {
  static constexpr int kCoins = 1;
  static constexpr int kBucks = 3;

  struct Gap {
    int resource = 0;   // 1 coins, 3 bucks
    int shortfall = 0;  // price - held
  };

  // The single "id,amount" price against what is held; none for an unreadable price.
  static std::optional<Gap> GapOf(const std::string& price, int held);
  static bool IsSmall(const Gap& gap);
  // The free amount an ad gives for the resource: 100 coins, else 10.
  static int FreeAmount(int resource) { return resource == kCoins ? 100 : 10; }
  // Up to two products of the resource (coins or bucks by resource type), in list order, whose
  // single typed amount covers the shortfall.
  static InAppUnit::List PickOffers(const InAppUnit::List& offers, const Gap& gap);
  // "NEED MORE COINS" / "NEED MORE GEMS"; none for other resources.
  static std::optional<std::string> Headline(int resource);
};

}  // namespace IAP
