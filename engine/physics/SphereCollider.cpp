#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
  Vector3 c;
  float r;
  WorldSphere(c, r);
  return Shape::Sphere(c, r);
}

void SphereCollider::WorldSphere(Vector3& center, float& radius) const {
  center = transform().TransformPoint(this->center());
  radius = radius_ * MaxScale();
}

}  // namespace engine
