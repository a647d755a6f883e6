#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace MySDK {

enum class eUpdateType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

// Turns its object by RotationVector x Speed x frame time each frame (or physics step, or after
// each frame).
class SimpleRotator : public engine::Behaviour {
 public:
  eUpdateType UpdateType = eUpdateType::Update;
  float Speed = 1;
  engine::Vector3 RotationVector{0, 1, 0};

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Turn(float dt);
};

}  // namespace MySDK
