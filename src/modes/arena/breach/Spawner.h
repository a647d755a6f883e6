#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Reefgulp {

// A shoal of prey: on its first frame `max` prey, each of a template drawn at random, at random
// points within the ranges around the world's origin.
class Spawner : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;
  static constexpr int kMax = 60;

  std::vector<Template> spawnPrefabs;
  int max = kMax;
  float spawnXRange = 100, spawnYRange = 100, spawnZRange = 100;
  // Where the ranges are centred (the world's origin unless the template moves it).
  float centreY = 0;

  void Start() override;
  void SpawnFish();
};

}  // namespace Reefgulp
