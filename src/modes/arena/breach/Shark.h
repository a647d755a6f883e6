#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Reefgulp {

// One form of the player's shark: its model's animator and where its mouth effect sits.
class Shark : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Vector3 eatColliderPos;

  void Awake() override;
};

}  // namespace Reefgulp
