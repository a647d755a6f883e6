/*
 * Turns the stored level index into a level id, and that id into one of the caller's templates.
 * Either step falls back to a random draw when it finds no match, so with an index past the list
 * two calls can give different levels.
 */
#include "src/modes/runner/crestshift/QXLevelPrefabManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/crestshift/QXProgression.h"

namespace Quakestride {

namespace {
int Draw(int count) {
  return engine::Process::Current().random().Range(0, count);
}
}  // namespace

QXLevelPrefabManager& QXLevelPrefabManager::Instance() {
  return core::ProcessSingleton<QXLevelPrefabManager>::Get();
}

std::string QXLevelPrefabManager::GetCurrentLevelId() const {
  return LevelIdFor(engine::PlayerPrefs::GetInt(QXProgression::kLevelKey, 0));
}

// With the fifteen ids listed, index 14 gives "115" and 15 or more draws one.
std::string QXLevelPrefabManager::LevelIdFor(int index) const {
  const int count = static_cast<int>(levelIdList.size());
  // A damaged negative index plays the first level.
  if (index < 0) index = 0;
  if (index < count) return levelIdList[static_cast<std::size_t>(index)];
  return levelIdList[static_cast<std::size_t>(Draw(count))];
}

const QXLevelTemplate* QXLevelPrefabManager::GetCurrentLevelPrefab(
    const std::vector<QXLevelTemplate>& templates) const {
  return TemplateFor(GetCurrentLevelId(), templates);
}

// The result points into `templates`, so it holds only while that vector lives and is not resized.
const QXLevelTemplate* QXLevelPrefabManager::TemplateFor(
    const std::string& id, const std::vector<QXLevelTemplate>& templates) const {
  if (templates.empty()) {
    spdlog::error("[crestshift] the scene has no level templates");
    return nullptr;
  }
  for (const QXLevelTemplate& t : templates)
    if (t.name == id) return &t;
  return &templates[static_cast<std::size_t>(Draw(static_cast<int>(templates.size())))];
}

}  // namespace Quakestride
