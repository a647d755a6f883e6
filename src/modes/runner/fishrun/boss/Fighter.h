#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The player's side of the "Boss" duel: a tap gate armed every 0.6 s of its own clock; an accepted
// tap takes 10 off the boss's bar.
class Fighter : public engine::Behaviour {
 public:
  static constexpr float kTapClock = 0.6f;
  static constexpr float kDamage = 10;

  engine::Handle<engine::GameObject> model;
  float timer = 0;
  bool canClick = false;

  void Update() override;
  // A press of the primary pointer; true when it attacked.
  bool Press();
  // The boss's strike lands: the model flinches.
  void Flinch();
};

}  // namespace Quakestride
