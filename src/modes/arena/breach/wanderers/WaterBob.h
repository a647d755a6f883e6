#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Reefgulp {

// A float that bobs on the water: up and down by `height` about where it woke, at its own phase.
class WaterBob : public engine::Behaviour {
 public:
  float height = 0.1f, period = 1;
  engine::Vector3 initialPosition;
  float offset = 0;  // the phase, in [-1, 1]

  void Awake() override;
  void Update() override;
};

}  // namespace Reefgulp
