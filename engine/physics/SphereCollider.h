#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`, scaled by the object's largest scale axis.
class SphereCollider : public Collider {
 public:
  SphereCollider() { isSphere_ = true; }
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r < 0 ? 0 : r;
    ShapeChanged();
  }
  Shape WorldShape() const override;
  // The centre and radius of WorldShape().
  void WorldSphere(Vector3& center, float& radius) const {
    center = transform().TransformPoint(this->center());
    radius = radius_ * MaxScale();
  }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
