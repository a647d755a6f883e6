#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along the local X (0), Y (1) or Z (2) axis: `height` is the whole
// length including both caps (never less than the diameter).
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r < 0 ? 0 : r;
    ShapeChanged();
  }
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = h < 0 ? 0 : h;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void setDirection(int axis) {
    direction_ = axis >= 0 && axis <= 2 ? axis : 1;
    ShapeChanged();
  }
  Shape WorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
