#pragma once

#include <array>
#include <string>
#include <vector>

namespace Dunetrail {

// The chase's names: the enemy's display names and two helpers nothing in the chase reads.
class Constants {
 public:
  static const std::array<const char*, 36> BotName;

  // A list of one name drawn uniformly from BotName (`length` does not change it).
  static std::vector<std::string> GetBotNameList(int length);
  // "PlayCount" followed by the map index.
  static std::string GetMapIndexKey(int mapIndex);
  static int CoinLevelMultiplier(int score, int mapIndex) { return score * (mapIndex + 1); }
};

}  // namespace Dunetrail
