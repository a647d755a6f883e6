#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Reefgulp {

class PlayerControllerFA;

// The round's prey and its board key. A shoal of 60 at the start; each fish the player eats takes
// one off the count, and at 44 or fewer a new shoal of 60 comes (after the player's 16th, 76th,
// 136th ... fish). From the round after "CollectKeyStartLevel" rounds one board key lies in the
// sea; before that the key bar is off.
class SpawnManager : public engine::Behaviour {
 public:
  static constexpr int kFishPerSpawner = 60;
  static constexpr int kRespawnAt = 44;

  engine::Handle<PlayerControllerFA> player;
  std::function<engine::GameObject&(engine::Transform* parent)> spawnerPrefab;
  std::function<engine::GameObject&(engine::Transform* parent)> keyPrefab;
  int totalFish = 0;

  void Start() override;
  void SpawnSpawner();
  void OnScoreUpdate(int score);
  int spawners() const { return spawners_; }

 private:
  void SpawnKey();
  int spawners_ = 0;
};

}  // namespace Reefgulp
