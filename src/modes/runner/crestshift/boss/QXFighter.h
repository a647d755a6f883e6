#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The player's side of the "QXBoss" duel: a tap is accepted at most once per 0.6 s tick and takes
// 10 from the boss's bar.
class QXFighter : public engine::Behaviour {
 public:
  static constexpr float kTapClock = 0.6f;
  static constexpr float kDamage = 10;

  engine::Handle<engine::GameObject> model;
  float timer = 0;
  bool canClick = false;

  void Update() override;
  // One press; true when it was accepted.
  bool Press();
  void GotHit();
};

}  // namespace Quakestride
