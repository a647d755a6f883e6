#pragma once

#include "engine/core/Behaviour.h"

// Turns its object about the world up axis by speed degrees every frame (per frame, not per
// second).
class RotateBall : public engine::Behaviour {
 public:
  float speed = 0;
  void Update() override;
};
