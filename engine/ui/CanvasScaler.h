#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a root canvas maps to the screen. ScaleWithScreenSize keeps the reference resolution
// (1080x1920) filling the screen, matching the width (0), the height (1) or a blend; the canvas
// grows along the other axis when the screen's aspect differs.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void setUiScaleMode(ScaleMode m) { mode_ = m; }
  Vector2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m);
  // The factor of ConstantPixelSize.
  float scaleFactor() const { return constant_; }
  void setScaleFactor(float f) { constant_ = f > 0 ? f : constant_; }

  // Screen units per canvas unit for a screen of this size.
  float ComputeScale(Vector2 screenSize) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080, 1920};
  float match_ = 0;
  float constant_ = 1;
};

}  // namespace engine
