#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Reefgulp {

// A simple patrol along z: it moves by `direction` x `speed` a second and turns back at
// z = -destination and z = +destination, turning round in a quarter of a second. The way is taken
// along the world's axes, so that the turn does not undo the reversal.
class MovementController : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.25f;

  engine::Vector3 direction{0, 0, 1};
  float destination = 100, speed = 5;
  engine::Vector3 currentPos;

  void Start() override;
  void Update() override;
};

}  // namespace Reefgulp
