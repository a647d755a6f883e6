#pragma once

#include <array>

// The authored level definitions: "template id,sub-levels,reward", 20 entries (levels 101..105,
// repeated four times).
class LevelDataList {
 public:
  static constexpr std::array<const char*, 20> allLevelList = {
      "101,5,10", "102,5,10", "103,5,10", "104,5,10", "105,5,10", "101,5,10", "102,5,10",
      "103,5,10", "104,5,10", "105,5,10", "101,5,10", "102,5,10", "103,5,10", "104,5,10",
      "105,5,10", "101,5,10", "102,5,10", "103,5,10", "104,5,10", "105,5,10"};
};
