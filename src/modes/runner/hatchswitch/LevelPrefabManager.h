#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Beatlaw {

// A level template of the creature-swap scene, named by its level id: builds the level under a
// parent.
struct LevelTemplate {
  std::string name;
  std::function<engine::GameObject&(engine::Transform* parent)> build;
};

namespace Scripts {

// The creature-swap game's level ids and the choice of the level to play from the stored level
// index "current_scene" (shared with the stomping runner).
class LevelPrefabManager {
 public:
  static constexpr const char* kLevelKey = "current_scene";
  static constexpr std::array<const char*, 5> levelIdList{"101", "102", "103", "104", "105"};

  static LevelPrefabManager& Instance();

  // The stored level index (0 by default).
  static int CurrentIndex();
  // The id at the stored index; an index outside the list (another mode's, or damaged) picks a
  // random id.
  std::string GetCurrentLevelId() const;
  // The template named by the current id, else a random one of `templates`; null when there are
  // none.
  const LevelTemplate* GetCurrentLevelPrefab(const std::vector<LevelTemplate>& templates) const;
  // The index after `current` with `templates` level templates: the next one, or 2 from the last.
  static int NextLevelIndex(int current, int templates);
};

}  // namespace Scripts
}  // namespace Beatlaw
