#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::setReferenceResolution(Vector2 r) {
  if (r.x > 0 && r.y > 0) reference_ = r;
}

void CanvasScaler::setMatchWidthOrHeight(float m) {
  match_ = std::clamp(m, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
  if (screen.x <= 0 || screen.y <= 0) return 1.0f;
  // Blend in log space so that matching half way treats growth and shrink alike.
  float logW = std::log2(screen.x / reference_.x);
  float logH = std::log2(screen.y / reference_.y);
  return std::exp2(logW + (logH - logW) * match_);
}

}  // namespace engine
