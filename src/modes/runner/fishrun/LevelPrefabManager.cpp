/*
 * Turns the stored level index into a level id, and that id into a position in the caller's
 * template list. Both steps fall back on the process's random generator, so two calls may
 * disagree; a caller that needs one level throughout must keep the first answer.
 */
#include "src/modes/runner/fishrun/LevelPrefabManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"

namespace Quakestride {

LevelPrefabManager& LevelPrefabManager::Instance() {
  return core::ProcessSingleton<LevelPrefabManager>::Get();
}

std::string LevelPrefabManager::GetCurrentLevelId() const {
  const int i = engine::PlayerPrefs::GetInt(kLevelKey, 0);
  // With 24 ids, index 23 gives "120", while 24 or a negative index goes on to the draw.
  if (i >= 0 && i < static_cast<int>(levelIdList.size()))
    return levelIdList[static_cast<std::size_t>(i)];
  const int drawn =
      engine::Process::Current().random().Range(0, static_cast<int>(levelIdList.size()));
  return levelIdList[static_cast<std::size_t>(drawn)];
}

int LevelPrefabManager::GetCurrentLevelPrefab(const std::vector<std::string>& templateNames) const {
  if (templateNames.empty()) return -1;
  const std::string id = GetCurrentLevelId();
  // Indexes 2 and 14 both hold "111", so both resolve to the first template of that name.
  for (std::size_t i = 0; i < templateNames.size(); ++i)
    if (templateNames[i] == id) return static_cast<int>(i);
  spdlog::warn("[runner] no level template {}; a random one is played", id);
  return engine::Process::Current().random().Range(0, static_cast<int>(templateNames.size()));
}

}  // namespace Quakestride
