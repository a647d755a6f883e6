/*
 * Keeps the breach sea stocked and settles whether the round has a key. Start puts out the first
 * shoal and subscribes to the player's score; from then on each score event takes one fish off
 * totalFish, and a low count leads back to SpawnSpawner.
 */
#include "src/modes/arena/breach/SpawnManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/Constants.h"
#include "src/core/TagManager.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Reefgulp {

void SpawnManager::Start() {
  SpawnSpawner();
  const int played = engine::PlayerPrefs::GetInt(Constants::gamePlayCounterGillstorm, 0);
  // With a start level of 3, two rounds played give 3 < 3 and no key; three give 3 < 4 and a key.
  if (TagManager::GetCollectKeyStartLevel() < played + 1) {
    SpawnKey();
  } else if (KeyManagerUI* bar = KeyManagerUI::Instance()) {
    bar->KeyBarSetActive(false);
  }
  if (auto* p = player.get()) {
    const auto self = handle<SpawnManager>();
    // Holds a handle, not `this`, so a score event after the manager is gone does nothing.
    p->onScoreUpdate.push_back([self](int score) {
      if (auto* m = self.get()) m->OnScoreUpdate(score);
    });
  }
}

void SpawnManager::SpawnSpawner() {
  if (!spawnerPrefab) return;
  engine::GameObject& spawner = spawnerPrefab(&transform());
  spawner.transform().setPosition({});
  // Added, not set: the 44 fish still counted become 104.
  totalFish += kFishPerSpawner;
  ++spawners_;
}

void SpawnManager::OnScoreUpdate(int /*score*/) {
  totalFish -= 1;
  if (totalFish <= kRespawnAt) {
    spdlog::info("[breach] {} fish left: a new shoal", totalFish);
    SpawnSpawner();
  }
}

void SpawnManager::SpawnKey() {
  if (!keyPrefab) return;
  auto& random = engine::Process::Current().random();
  const int y = random.Range(-25, 25);
  const int z = random.Range(-80, 80);
  engine::GameObject& key = keyPrefab(&transform());
  key.transform().setPosition({0, static_cast<float>(y), static_cast<float>(z)});
}

}  // namespace Reefgulp
