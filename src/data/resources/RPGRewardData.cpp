/*
 * Turns a reward text into either one total per known resource or the raw list of pairs. Both
 * forms rely on ResourceList for parsing and logging, and neither touches the wallet.
 */
#include "src/data/resources/RPGRewardData.h"

#include <spdlog/spdlog.h>

#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourceList.h"

RPGRewardData RPGRewardData::Create(const std::string& strRewardData) {
  RPGRewardData data;
  const auto entries = ResourceList::ParseOrLog(strRewardData, "battle reward");
  // An unreadable list gives all zeros, the same result as an empty one; only the log tells them
  // apart.
  if (!entries) return data;
  for (const auto& [id, amount] : *entries) {
    // Amounts are assigned, not summed, so the last entry of an id wins: "1,50;1,200" leaves
    // coinsValue at 200.
    switch (id) {
      case xpIndex:
        data.xpValue = amount;
        break;
      case foodsIndex:
        data.foodsValue = amount;
        break;
      case bucksIndex:
        data.bucksValue = amount;
        break;
      case evoMatarialsIndex:
        data.evoMaterialsValue = amount;
        break;
      case coinsIndex:
        data.coinsValue = amount;
        break;
      default:
        spdlog::warn("[data] battle reward names unknown resource {}; entry ignored", id);
        break;
    }
  }
  return data;
}

std::vector<std::pair<int, int>> RPGRewardData::ResourceReward(
    const std::string& strResourceValue) {
  // Unlike Create, this keeps repeated and unknown ids as they come.
  auto entries = ResourceList::ParseOrLog(strResourceValue, "reward");
  return entries ? *entries : std::vector<std::pair<int, int>>{};
}
