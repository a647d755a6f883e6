#pragma once

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// A spinner: turns its object about its own forward axis, `roationSpeed` degrees a second.
class Rotator : public engine::Behaviour {
 public:
  float roationSpeed = 90.0f;

  void Update() override;
};

}  // namespace Tidebrawl
