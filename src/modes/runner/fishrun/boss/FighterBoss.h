#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The boss's side of the "Boss" duel: a strike every AttackDelay seconds takes 20 off the player's
// bar half a second later; the fifth loses the duel. A strike under way when the duel has ended
// does not land.
class FighterBoss : public engine::Behaviour {
 public:
  static constexpr const char* kBossKey = "BossNo";
  static constexpr float kStrikeDamage = 20;

  engine::Handle<engine::GameObject> model;
  float AttackDelay = 4;
  float timer = 0;
  int strikes = 0;

  void Update() override;
  void Flinch();
  void Die();

 private:
  void Land();
};

}  // namespace Quakestride
