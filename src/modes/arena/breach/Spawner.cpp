/*
 * Fills the sea with one shoal of prey as soon as it starts, and does nothing more after that.
 */
#include "src/modes/arena/breach/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace Reefgulp {

void Spawner::Start() {
  SpawnFish();
}

void Spawner::SpawnFish() {
  if (spawnPrefabs.empty()) return;
  auto& random = engine::Process::Current().random();
  for (int i = 0; i < max; ++i) {
    const float x = random.Range(-spawnXRange, spawnXRange);
    const float y = centreY + random.Range(-spawnYRange, spawnYRange);
    const float z = random.Range(-spawnZRange, spawnZRange);
    // The pick is used as an index, so it relies on the integer Range leaving out its upper bound:
    // three templates give 0, 1 or 2.
    const int pick = random.Range(0, static_cast<int>(spawnPrefabs.size()));
    engine::GameObject& prey = spawnPrefabs[static_cast<size_t>(pick)](&transform());
    prey.transform().setPosition({x, y, z});
  }
}

}  // namespace Reefgulp
