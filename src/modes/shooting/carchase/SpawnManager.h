#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/carchase/SpawnGroup.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Roadrush {

// Makes the chasers and obstacles while spawning is on (the chase's end does not stop it).
class SpawnManager : public engine::Behaviour {
 public:
  bool isSpawning = false;
  std::vector<SpawnGroup> spawnGroups;
  // The centre of the spawns; the player's car once the chase starts.
  engine::Handle<engine::Transform> spawnAroundObject;

  void Spawn(SpawnGroup& group);
  void Update() override;
};

}  // namespace Roadrush
