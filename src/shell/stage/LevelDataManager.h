#pragma once

#include <vector>

#include "src/shell/stage/LevelData.h"
#include "src/shell/stage/LevelDataList.h"

// The run's parsed level definitions (filled once per run from LevelDataList).
class LevelDataManager {
 public:
  // The authored definitions the list is parsed from.
  static constexpr const auto& list = LevelDataList::allLevelList;

  static std::vector<LevelData>& allLevelData();
  // Parses every definition once; later calls do nothing. A definition that is not three numbers
  // is skipped with a log line.
  static void LoadAllLevelData();
  // The last definition with that template id; the first definition when none matches.
  static LevelData GetLevelData(int prefabId);
  // The definition at preference "LevelIndex" (default 0), clamped into the list.
  static LevelData GetCurrentLevelData();
  static int GetCurrentLevelIndex();
};
