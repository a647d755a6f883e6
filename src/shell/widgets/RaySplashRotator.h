#pragma once

#include "engine/core/Behaviour.h"

// Turns its object about the world forward axis by speed degrees a second.
class RaySplashRotator : public engine::Behaviour {
 public:
  float speed = 1;
  void Update() override;
};
