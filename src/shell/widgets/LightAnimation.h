#pragma once

#include "engine/math/Color.h"
#include "src/shell/widgets/EmissionPulse.h"

// A pulsing teal glow: steps -5 up to 2 and back.
class LightAnimation : public EmissionPulse {
 public:
  static constexpr int kLow = -5;
  static constexpr int kHigh = 2;
  static constexpr engine::Color kGlow{0, 0.1647059f, 0.1098039f, 0};

  LightAnimation() : EmissionPulse(kLow, kHigh, kGlow) {}
};
