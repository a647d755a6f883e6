#pragma once

// One level definition of the stage framework: template id, number of sub-levels, reward.
struct LevelData {
  int prefabId = 0;
  int maxSublevel = 0;
  int rewardAmout = 0;
};
