#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by resource name; empty draws a plain rect of the colour) in its rect, optionally
// filled part way (loading bars, timers).
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; radial: the corner or
  // edge (0 bottom, 1 right/left, 2 top, 3 left/right) the sweep starts from.

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string s) { sprite_ = std::move(s); }
  // A sprite shown instead of `sprite` while set (a button's pressed sprite).
  const std::string& overrideSprite() const { return override_; }
  void setOverrideSprite(std::string s) { override_ = std::move(s); }
  const std::string& activeSprite() const { return override_.empty() ? sprite_ : override_; }

  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool c) { fillClockwise_ = c; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool p) { preserveAspect_ = p; }

 private:
  std::string sprite_;
  std::string override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
