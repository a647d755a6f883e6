#pragma once

#include "engine/math/Color.h"
#include "src/shell/widgets/EmissionPulse.h"

// A pulsing blue glow: steps 0 up to 8 and back.
class MaterialGlow : public EmissionPulse {
 public:
  static constexpr int kLow = 0;
  static constexpr int kHigh = 8;
  static constexpr engine::Color kGlow{0, 0.1277957f, 0.1857496f, 0};

  MaterialGlow() : EmissionPulse(kLow, kHigh, kGlow) {}
};
