#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Dunetrail {

// The decorative motion of a vehicle's body: a bob and an endless rocking, and its wheels (a
// submarine's propellers) turning.
class Car : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> body;
  std::vector<engine::Handle<engine::Transform>> wheels;
  float shakeRotationStrength = 2.0f;
  float wheelRotationSpeed = 10.0f;  // degrees per second

  void Start() override;
  void Update() override;
};

}  // namespace Dunetrail
