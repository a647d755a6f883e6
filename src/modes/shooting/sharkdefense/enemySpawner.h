#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace wall_keep {

// The enemy tower: from the start of the scene each expired tick releases one or two units that
// fan out over the field; the level adds health and shortens the tick. Its fall wins the battle.
class enemySpawner : public engine::Behaviour {
 public:
  static constexpr const char* kCompleteCountKey = "DefenceBattleCompleteCount";
  static constexpr const char* kCompleteEvent = "vrel_defence_battle_complete_";
  static constexpr int kCompleteEvents = 5;

  int health = 10;
  std::function<engine::GameObject&()> minion;
  engine::Handle<engine::GameObject> destroyParticle, damageParticle, spawnObjectVisual;
  int levelNo = 0;
  double Timer = 0;
  float spawnDelay = 0.75f;

  void damage();

  void Start() override;
  void Update() override;

 private:
  void initPlayerMinions();
  void SendEvent();
  void Fall();
  bool fallen_ = false;
};

}  // namespace wall_keep
