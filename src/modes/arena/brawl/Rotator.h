#pragma once

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// A spinner: turns its object about its own forward axis by `roationSpeed` degrees every frame
// (90 degrees a frame: a four-bladed screw looks the same each frame, a blur of its blades).
class Rotator : public engine::Behaviour {
 public:
  float roationSpeed = 90.0f;

  void Update() override;
};

}  // namespace Tidebrawl
