/*
 * Finds progress by a linear search on prefabNo, so saving through SaveData keeps one entry per
 * level.
 */
#include "src/shell/stage/LevelDataContainer.h"

void LevelDataContainer::SaveData(const SOLevelData& levelData) {
  for (auto& entry : levelsData) {
    if (entry.prefabNo == levelData.prefabNo) {
      entry = levelData;
      return;
    }
  }
  levelsData.push_back(levelData);
}

SOLevelData LevelDataContainer::GetLevelData(int prefabNo) const {
  for (const auto& entry : levelsData)
    if (entry.prefabNo == prefabNo) return entry;
  return {prefabNo, 0};
}

int LevelDataContainer::NextLevelIndex(int index, int maxLevel) {
  // With maxLevel 20, index 18 gives 19 and index 19 wraps to 0.
  return index < maxLevel - 1 ? index + 1 : 0;
}
