/*
 * Holds the pricing, ordering and sprite choices of the village shops as functions without state.
 * Items use the same price function to show a row and to charge for it, which keeps the two in
 * step.
 */
#include "src/village/farms/VillageShopRules.h"

#include <algorithm>

#include "src/core/Constants.h"
#include "src/data/lands/DBProductsLandInfo.h"
#include "src/data/resources/ResourceList.h"
#include "src/shell/format/ResourceUtility.h"

std::string VillageShopRules::Price::AsList() const {
  return std::to_string(resid) + "," + std::to_string(amount);
}

VillageShopRules::Price VillageShopRules::FarmPrice(const std::string& buyPrice) {
  const auto entries = ResourceList::ParseOrLog(buyPrice, "farm price");
  // Empty lists and negative amounts come back as the default Price with valid false; an amount of
  // 0 is accepted.
  if (!entries || entries->empty() || entries->front().second < 0) return {};
  return {entries->front().first, entries->front().second, true};
}

VillageShopRules::Price VillageShopRules::LandPrice(int buyCoins, int buyBucks) {
  if (buyBucks > 0) return {3, buyBucks, true};
  // Negative coins become 0, so a land's price is valid in either case.
  return {1, std::max(buyCoins, 0), true};
}

VillageShopRules::LandList VillageShopRules::SortProductLandsByUserLevel(const LandList& lands,
                                                                         int userLevel) {
  LandList allowed, above;
  for (const auto& land : lands) {
    if (!land) continue;
    (land->level_id <= userLevel ? allowed : above).push_back(land);
  }
  std::stable_sort(allowed.begin(), allowed.end(),
                   [](const auto& a, const auto& b) { return a->level_id > b->level_id; });
  allowed.insert(allowed.end(), above.begin(), above.end());
  return allowed;
}

VillageShopRules::LandList VillageShopRules::ShopLands(const LandList& catalogue) {
  LandList lands;
  for (const auto& land : catalogue)
    if (land && land->elementid > 0) lands.push_back(land);
  return lands;
}

std::string VillageShopRules::LevelRequirementText(int level) {
  return "Level " + std::to_string(level) + " Required";
}

std::string VillageShopRules::ButtonSprite(int resid) {
  return std::string(Constants::folderResourcesImagesButton) +
         (resid == 1 ? "buy-bg-coin" : "buy-bg");
}

std::string VillageShopRules::ResourceSprite(int resid) {
  return ResourceUtility::ResourceImageGetter(resid);
}
