#pragma once

#include <string>
#include <utility>
#include <vector>

// The parsed form of a battle reward list.
class RPGRewardData {
 public:
  int coinsValue = 0;
  int foodsValue = 0;
  int bucksValue = 0;
  int xpValue = 0;
  int evoMaterialsValue = 0;  // resource 4, kept apart from the coins

  static RPGRewardData Create() { return {}; }
  static RPGRewardData Create(const std::string& strRewardData);
  // Every entry as (id, amount), in order; an unreadable list gives none.
  static std::vector<std::pair<int, int>> ResourceReward(const std::string& strResourceValue);
};
