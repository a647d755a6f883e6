/*
 * Creates level objects from the template list by id, falling back to the first template when the
 * id is not listed.
 */
#include "src/shell/stage/LevelPrefabs.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/scene/ObjectTemplates.h"

namespace {

engine::GameObject* Create(const LevelPrefabsData& entry) {
  return engine::Process::Current().Get<engine::ObjectTemplates>().Instantiate(entry.levelPrefab);
}

}  // namespace

engine::GameObject* LevelPrefabs::LoadLevelPrefab(int prefabId) const {
  if (levelPrefabs.empty()) {
    spdlog::error("[stage] no level templates; level {} not shown", prefabId);
    return nullptr;
  }
  engine::GameObject* created = nullptr;
  bool matched = false;
  for (const auto& entry : levelPrefabs) {
    if (entry.prefabId != prefabId) continue;
    matched = true;
    // A failed creation does not overwrite an object made by an earlier matching entry.
    if (engine::GameObject* object = Create(entry)) created = object;
  }
  // A listed id whose templates all fail gives null, not the fallback.
  return matched ? created : Create(levelPrefabs.front());
}
