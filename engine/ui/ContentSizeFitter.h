#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

// Sizes its object to what its layout group (or its text) wants, e.g. a scroll view's content that
// grows with its rows. The UI tree runs it before it places the object.
class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return horizontal_; }
  void setHorizontalFit(FitMode m) { horizontal_ = m; }
  FitMode verticalFit() const { return vertical_; }
  void setVerticalFit(FitMode m) { vertical_ = m; }

  // Resizes the object inside its parent's rect (canvas units).
  void Fit(const Rect& parentRect);

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
