#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Clock.h"

namespace app {

// Turns its object around an axis at a fixed speed (degrees per second of game time).
class Spinner : public engine::Behaviour {
 public:
  engine::Vector3 degreesPerSecond{0, 45, 0};

  void Update() override {
    float dt = engine::Process::Current().clock().deltaTime();
    transform().Rotate(degreesPerSecond * dt);
  }
};

}  // namespace app
