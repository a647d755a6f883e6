/*
 * Turns product keys and raw catalogue strings into what a shop panel can list and print. The
 * functions keep no state, and text that cannot be read comes back as an empty optional for the
 * caller to test.
 */
#include "src/shop/iap/ShopListing.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"

namespace IAP {

std::vector<std::string> ShopListing::HomeShopKeys(const std::vector<std::string>& coinPacks,
                                                   const std::vector<std::string>& chests,
                                                   int visitCounter) {
  std::vector<std::string> keys = coinPacks;
  keys.insert(keys.end(), chests.begin(), chests.end());
  // The whole joined list is turned round, not just its two halves: packs a, b and chests c, d
  // become d, c, b, a. A counter of 0 is even, so it reverses too.
  if (visitCounter % 2 == 0) std::reverse(keys.begin(), keys.end());
  return keys;
}

InAppUnit::List ShopListing::Products(const std::vector<std::string>& keys) {
  InAppUnit::List products;
  for (const auto& key : keys) {
    // A skipped key leaves no gap, so a position in the result need not match the position in
    // keys.
    if (auto unit = InAppUnit::LoadInAppForIdentifier(key)) {
      products.push_back(std::move(unit));
    } else {
      spdlog::warn("[shop] \"{}\" is not in the store catalogue; it is not listed", key);
    }
  }
  return products;
}

std::optional<std::string> ShopListing::DiscountText(const std::string& currentPrice,
                                                     const std::string& oldPrice) {
  const auto current = StringParse::ToDouble(currentPrice);
  const auto old = StringParse::ToDouble(oldPrice);
  // The test for a zero old price also keeps the division below defined.
  if (!current || !old || *current == *old || *old == 0.0) return std::nullopt;
  // An old price of 10 and a current one of 7.5 give "25%"; a current price of 12 gives "-20%",
  // since a rise is not filtered out.
  const double percent = (*old - *current) / *old * 100.0;
  return std::to_string(static_cast<long long>(std::llround(percent))) + "%";
}

std::string ShopListing::PriceText(const std::string& localizedPrice, const std::string& price) {
  return localizedPrice.empty() ? "$" + price : localizedPrice;
}

std::optional<std::pair<int, int>> ShopListing::Pair(const std::string& typedAmount,
                                                     std::size_t n) {
  const auto pairs = AppDelegate::ComponentsSeparatedByString(typedAmount, ";");
  if (n >= pairs.size()) return std::nullopt;
  const auto parts = AppDelegate::ComponentsSeparatedByString(pairs[n], ",");
  // A pair must have exactly two parts. With "1,500;3,20", n = 1 gives {3, 20} and n = 2 gives
  // none.
  if (parts.size() != 2) return std::nullopt;
  const auto id = StringParse::ToInt(parts[0]);
  const auto amount = StringParse::ToInt(parts[1]);
  if (!id || !amount) return std::nullopt;
  return std::make_pair(*id, *amount);
}

}  // namespace IAP
