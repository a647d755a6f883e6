#pragma once

#include <vector>

#include "src/shell/stage/SOLevelData.h"

// Stage progress per level template (the container asset), with the sub-level advance of the
// stage framework.
class LevelDataContainer {
 public:
  std::vector<SOLevelData> levelsData;

  // Replaces the first entry of the same prefabNo, else appends.
  void SaveData(const SOLevelData& levelData);
  // The first entry of that prefabNo; a fresh (prefabNo, 0) when none (not stored).
  SOLevelData GetLevelData(int prefabNo) const;
  SOLevelData GetLevelData(const SOLevelData& levelData) const {
    return GetLevelData(levelData.prefabNo);
  }
  // The next level after a finished one: the stage's sub-level + 1 saved; the index that follows
  // `index` in a list of maxLevel definitions (0 after the last).
  static int NextLevelIndex(int index, int maxLevel);
};
