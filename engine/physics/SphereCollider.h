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
    WorldSphereAt(transform(), this->center(), radius_, center, radius);
  }
  // The same for a sphere of these settings on transform t (the physics step keeps the settings).
  static void WorldSphereAt(const Transform& t, const Vector3& localCenter, float localRadius,
                            Vector3& center, float& radius) {
    center = t.TransformPoint(localCenter);
    radius = localRadius * MaxScaleOf(t);
  }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
