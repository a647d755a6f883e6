/*
 * Parses the authored text into a process-wide list and answers level lookups from it.
 * LoadAllLevelData has to run first, because until then the lookups return a zeroed LevelData.
 */
#include "src/shell/stage/LevelDataManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/stage/LevelDataList.h"

namespace {
struct Store {
  std::vector<LevelData> levels;
};
}  // namespace

std::vector<LevelData>& LevelDataManager::allLevelData() {
  return core::ProcessSingleton<Store>::Get().levels;
}

void LevelDataManager::LoadAllLevelData() {
  auto& levels = allLevelData();
  if (!levels.empty()) return;
  for (const char* text : LevelDataList::allLevelList) {
    const auto parts = AppDelegate::ComponentsSeparatedByString(text, ",");
    try {
      // Joins the short case to the std::stoi failures, so one handler logs and skips both.
      if (parts.size() < 3) throw std::invalid_argument("short");
      levels.push_back({std::stoi(parts[0]), std::stoi(parts[1]), std::stoi(parts[2])});
    } catch (const std::exception&) {
      spdlog::error("[stage] level definition \"{}\" is not three numbers; skipped", text);
    }
  }
}

LevelData LevelDataManager::GetLevelData(int prefabId) {
  const auto& levels = allLevelData();
  if (levels.empty()) return {};
  // Searching from the back lets the latest duplicate win: 101 stands at positions 0, 5, 10 and
  // 15, and position 15 is returned.
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    if (it->prefabId == prefabId) return *it;
  return levels.front();
}

int LevelDataManager::GetCurrentLevelIndex() {
  return engine::PlayerPrefs::GetInt("LevelIndex", 0);
}

LevelData LevelDataManager::GetCurrentLevelData() {
  const auto& levels = allLevelData();
  if (levels.empty()) return {};
  // The empty check above keeps the upper bound from being -1. With 20 levels, a stored 25 becomes
  // 19.
  const int index = std::clamp(GetCurrentLevelIndex(), 0, static_cast<int>(levels.size()) - 1);
  return levels[static_cast<std::size_t>(index)];
}
