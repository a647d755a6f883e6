#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The panic of a swimmer or diver: when the creature comes near, a swimmer turns away and
// flees a little, a diver waves its sign.
class Trigger : public engine::Behaviour {
 public:
  static constexpr float kTurn = 130;
  static constexpr float kFlee = 0.3f;

  engine::Handle<engine::GameObject> _panicTrail;
  engine::Handle<engine::GameObject> sign;
  bool girlDiver = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Quakestride
