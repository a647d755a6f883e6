#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Longsight {

// Spins its object about an axis: `speed` degrees per second.
class Rotator : public engine::Behaviour {
 public:
  float speed = 50;
  engine::Vector3 rotationAxis{0, 0, 1};
  void Update() override;
};

}  // namespace Longsight
