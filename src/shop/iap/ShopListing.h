#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/shop/catalogue/InAppUnit.h"

namespace IAP {

// What the shop panels show of a product, and in which order they list them.
struct ShopListing {
  // The home shop's keys for a visit: the coin packs then the chests, reversed on even visits.
  static std::vector<std::string> HomeShopKeys(const std::vector<std::string>& coinPacks,
                                               const std::vector<std::string>& chests,
                                               int visitCounter);
  // The catalogue products of the keys, in order; keys the catalogue lacks are left out (logged).
  static InAppUnit::List Products(const std::vector<std::string>& keys);
  // "(old - current) / old * 100" without decimals and "%", or none when the prices are equal or
  // unreadable.
  static std::optional<std::string> DiscountText(const std::string& currentPrice,
                                                 const std::string& oldPrice);
  // The store's localized price, or "$" and the catalogue price when the store has none.
  static std::string PriceText(const std::string& localizedPrice, const std::string& price);
  // The n-th "id,amount" pair of a typed amount (0-based), or none.
  static std::optional<std::pair<int, int>> Pair(const std::string& typedAmount, std::size_t n);
};

}  // namespace IAP
