/*
 * Turns the stored level index into an id and the id into a template, with a random pick at either
 * step when nothing matches.
 */
#include "src/modes/runner/hatchswitch/LevelPrefabManager.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"

namespace Beatlaw::Scripts {

LevelPrefabManager& LevelPrefabManager::Instance() {
  return core::ProcessSingleton<LevelPrefabManager>::Get();
}

int LevelPrefabManager::CurrentIndex() {
  return engine::PlayerPrefs::GetInt(kLevelKey, 0);
}

std::string LevelPrefabManager::GetCurrentLevelId() const {
  const int i = CurrentIndex();
  const int count = static_cast<int>(levelIdList.size());
  if (i >= 0 && i < count) return levelIdList[static_cast<std::size_t>(i)];
  const int pick = engine::Process::Current().random().Range(0, count);
  return levelIdList[static_cast<std::size_t>(pick)];
}

// The result points into `templates`, so it holds only while that vector is unchanged. With a
// stored index outside the list, repeated calls may return different levels.
const LevelTemplate* LevelPrefabManager::GetCurrentLevelPrefab(
    const std::vector<LevelTemplate>& templates) const {
  if (templates.empty()) return nullptr;
  const std::string id = GetCurrentLevelId();
  for (const LevelTemplate& t : templates)
    if (t.name == id) return &t;
  const int pick = engine::Process::Current().random().Range(0, static_cast<int>(templates.size()));
  return &templates[static_cast<std::size_t>(pick)];
}

int LevelPrefabManager::NextLevelIndex(int current, int templates) {
  // With five templates the order is 0, 1, 2, 3, 4, then 2 again.
  return current + 1 >= templates ? 2 : current + 1;
}

}  // namespace Beatlaw::Scripts
