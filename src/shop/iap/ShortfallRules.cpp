/*
 * Works out what a player lacks for a price and which products would fill the gap. GapOf makes the
 * Gap that IsSmall and PickOffers then judge.
 */
#include "src/shop/iap/ShortfallRules.h"

#include "src/shop/iap/ShopListing.h"

namespace IAP {

std::optional<ShortfallRules::Gap> ShortfallRules::GapOf(const std::string& price, int held) {
  const auto pair = ShopListing::Pair(price, 0);
  if (!pair) return std::nullopt;
  // Price "1,800" with 350 held gives {1, 450}. Holding more than the price gives a negative
  // shortfall, which IsSmall counts as small for coins and bucks.
  return Gap{pair->first, static_cast<int>(static_cast<long long>(pair->second) - held)};
}

bool ShortfallRules::IsSmall(const Gap& gap) {
  // The limits are exclusive: 499 coins is small, 500 is not.
  return (gap.resource == kCoins && gap.shortfall < 500) ||
         (gap.resource == kBucks && gap.shortfall < 50);
}

InAppUnit::List ShortfallRules::PickOffers(const InAppUnit::List& offers, const Gap& gap) {
  InAppUnit::List picked;
  if (gap.resource != kCoins && gap.resource != kBucks) return picked;
  for (const auto& unit : offers) {
    if (!unit) continue;
    const bool bucks = unit->resource_type.find("bucks") != std::string::npos;
    // Bucks win when a type names both, so a product counts for one resource at most.
    const bool coins = !bucks && unit->resource_type.find("coins") != std::string::npos;
    if ((gap.resource == kCoins) != coins || (gap.resource == kBucks) != bucks) continue;
    const auto amount = ShopListing::Pair(unit->amount_current, 0);
    // For a gap of 600 coins, an offer of "1,500" is passed over and "1,1000" is kept.
    if (!amount || amount->second < gap.shortfall) continue;
    picked.push_back(unit);
    if (picked.size() == 2) break;
  }
  return picked;
}

std::optional<std::string> ShortfallRules::Headline(int resource) {
  if (resource == kBucks) return "NEED MORE GEMS";
  if (resource == kCoins) return "NEED MORE COINS";
  return std::nullopt;
}

}  // namespace IAP
