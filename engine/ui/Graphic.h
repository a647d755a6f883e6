#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

// Something drawn in a UI rect (an image or a text). Its colour is the game's; the tint is what a
// selectable's colour transition multiplies in, so the two never overwrite each other. A raycast
// target takes the pointer where it is drawn (even when fully transparent).
class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool r) { raycastTarget_ = r; }
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }

  RectTransform& rectTransform();

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
