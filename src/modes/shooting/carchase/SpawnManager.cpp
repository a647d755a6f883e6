/*
 * Runs a separate countdown for each group and makes its next template when the count has run out.
 * Spawn puts the new object on a ring around the centre, facing inward, and then drops it to the
 * ground.
 */
#include "src/modes/shooting/carchase/SpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/carchase/GameManager.h"

namespace Roadrush {

void SpawnManager::Update() {
  if (!isSpawning) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  for (SpawnGroup& group : spawnGroups) {
    if (group.spawnObjects.empty()) continue;
    // Tested before the subtraction, so the spawn comes on the update after the count reaches
    // zero.
    if (group.spawnRateCount > 0) {
      group.spawnRateCount -= dt;
      continue;
    }
    Spawn(group);
    group.spawnIndex = (group.spawnIndex + 1) % static_cast<int>(group.spawnObjects.size());
    group.spawnRateCount = group.spawnRate;
  }
}

void SpawnManager::Spawn(SpawnGroup& group) {
  const auto& make = group.spawnObjects[static_cast<std::size_t>(group.spawnIndex)];
  if (!make) return;
  engine::GameObject& obj = make();
  engine::Transform& t = obj.transform();
  if (auto* centre = spawnAroundObject.get()) t.setPosition(centre->position());
  auto& rng = engine::Process::Current().random();
  // The random turn comes first because forward is read from it; the half turn afterwards faces
  // the object back to the centre.
  t.setEulerAngles({0, static_cast<float>(rng.Range(0, 360)), 0});
  t.Translate(t.forward() * rng.Range(group.nearest, group.farthest), true);
  t.Rotate({0, 180, 0}, true);
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->groundLayer) return;
  // Finds ground from 5 units above the spawn point to 95 below; on a miss the height stays.
  if (auto hit = engine::Physics::Raycast(t.position() + engine::Vector3{0, 5, 0},
                                          engine::Vector3::down(), 100, manager->groundLayer))
    t.setPosition(hit->point);
}

}  // namespace Roadrush
