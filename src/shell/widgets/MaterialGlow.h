#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

// A pulsing emission (a blue glow): the material's emission is switched on and its "_EmissionColor"
// steps from 0 up to 8 and back down, one step every lightDelay s, for ever; each step i sets
// i x kGlow.
class MaterialGlow : public engine::Behaviour {
 public:
  static constexpr int kLow = 0;
  static constexpr int kHigh = 8;
  static constexpr engine::Color kGlow{0, 0.1277957f, 0.1857496f, 0};

  float lightDelay = 0;

  void Start() override;

 private:
  engine::Routine Pulse();
  void SetIntensity(int i);
};
