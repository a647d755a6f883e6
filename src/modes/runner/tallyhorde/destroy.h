#pragma once

#include "engine/core/Behaviour.h"

// Hides its object one second of real time after it starts (a blood splash that fades away
// whatever the time scale).
class destroy : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 1.0f;
  void Start() override;
};
