#pragma once

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Roadrush {

// A set of templates (cars or obstacles) that the spawner makes in turn, every `spawnRate`
// seconds, between the nearest and farthest distance around its centre.
struct SpawnGroup {
  std::vector<std::function<engine::GameObject&()>> spawnObjects;
  float spawnRate = 5;
  float spawnRateCount = 0;
  int spawnIndex = 0;
  float nearest = 10, farthest = 20;
};

}  // namespace Roadrush
