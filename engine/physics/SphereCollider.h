#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`, scaled by the object's largest scale axis.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r < 0 ? 0 : r;
    ShapeChanged();
  }
  Shape WorldShape() const override;
  void WriteWorldShape(Shape& kept) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
