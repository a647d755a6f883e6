#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

// A pulsing emission (a teal glow): the material's emission is switched on and its "_EmissionColor"
// steps from -5 up to 2 and back down, one step every lightDelay s, for ever; each step i sets
// i x kGlow.
class LightAnimation : public engine::Behaviour {
 public:
  static constexpr int kLow = -5;
  static constexpr int kHigh = 2;
  static constexpr engine::Color kGlow{0, 0.1647059f, 0.1098039f, 0};

  float lightDelay = 0;

  void Start() override;

 private:
  engine::Routine Pulse();
  void SetIntensity(int i);
};
