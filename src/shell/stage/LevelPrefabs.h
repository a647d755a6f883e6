#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One level template of the stage framework: the object template's name and its template id.
struct LevelPrefabsData {
  std::string levelPrefab;
  int prefabId = 0;
};

// The level templates of a level-based mini-game (an authored list set on the framework root).
class LevelPrefabs {
 public:
  std::vector<LevelPrefabsData> levelPrefabs;

  // Creates at the scene root every entry of that template id and returns the last one created;
  // the first entry's template when none matches; null (with a log line) when the list is empty or
  // a template is unknown.
  engine::GameObject* LoadLevelPrefab(int prefabId) const;
};
