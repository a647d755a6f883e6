#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The end boss of a runner level. In the tap duel it breathes fire every AttackDelay seconds at
// the player's bar (which only shows it: a runner finale cannot be lost); when its own bar is
// empty it is knocked far back, the level's reward is multiplied by 10 and the camera turns to
// the player before the level ends. In the wall walk the tenth smashed wall ends it.
class Boss : public engine::Behaviour {
 public:
  static constexpr float kKnockBackZ = 115.3799f;
  static constexpr float kKnockBackSeconds = 3.5f;
  static constexpr float kFocusAfter = 4.0f;
  static constexpr int kRewardFactor = 10;
  static constexpr int kWallsToWin = 10;
  static constexpr float kStrikeDamage = 20;

  int bossType = 0;
  float AttackDelay = 4;
  float timer = 0;
  float DistanceZ = 0;
  int count = 0;
  bool CanAttack = true;
  engine::Handle<engine::GameObject> Laser;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The boss's bar is empty (tap duel).
  void Death();
  // A wall touched by the boss: it breaks; in the wall walk the tenth ends the finale.
  void SmashWall(engine::GameObject& wall);
  // The closing camera move; the level ends when it arrives.
  void FocusOnPlayer();
  bool dead() const { return dead_; }
  int strikes() const { return strikes_; }

 private:
  void Strike();
  bool dead_ = false;
  bool focused_ = false;
  int strikes_ = 0;
};

}  // namespace Quakestride
