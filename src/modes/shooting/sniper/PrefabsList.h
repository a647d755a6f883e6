#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/modes/shooting/sniper/PrefabName.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// The Sniper scene's templates: the panels opened by name, the bullets by weapon id ("101" to
// "105") and the creature models by id.
class PrefabsList {
 public:
  // Builds an instance under the parent (null: the scene root).
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;
  struct Prefabs {
    PrefabName prefabName;
    Template prefab;
  };
  struct Named {
    std::string name;
    Template prefab;
  };

  std::vector<Prefabs> allPrefabs;
  std::vector<Named> bulletPrefabs;
  std::vector<Named> allAnimalPrefabs;

  // Adds (or replaces) the template of a panel.
  void SetPrefab(PrefabName name, Template prefab);
  // An instance of the first template of that name; null (nothing shown) when there is none.
  engine::GameObject* LoadPrefab(PrefabName name, engine::Transform* parent) const;
  bool HasPrefab(PrefabName name) const;
  // The bullet of a weapon id, the first bullet for an unknown one; null with no bullets at all.
  const Template* GetBulletPrefab(const std::string& bulletId) const;
  const Template* GetAnimalPrefeb(int productId) const;
};

}  // namespace Longsight
