#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The boss's side of the "QXBoss" duel: the look stored in "BossNo1", a strike every 4 s that
// takes 20 from the player's bar half a second later.
class QXFighterBoss : public engine::Behaviour {
 public:
  static constexpr float AttackDelay = 4;
  static constexpr float kStrikeDamage = 20;

  std::vector<engine::Handle<engine::GameObject>> _bosses;
  float timer = 0;
  int strikes = 0;

  void Start() override;
  void Update() override;
  void GotHit();
  void Death();

 private:
  void Land();
  engine::GameObject* Shown() const;
};

}  // namespace Quakestride
