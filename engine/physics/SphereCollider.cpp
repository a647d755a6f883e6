#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
  return Shape::Sphere(transform().TransformPoint(center()), radius_ * MaxScale());
}

void SphereCollider::WriteWorldShape(Shape& kept) const {
  // A kept sphere has every other field at its default already: only the centre and radius
  // change.
  if (kept.type != ShapeType::Sphere) {
    kept = WorldShape();
    return;
  }
  kept.center = transform().TransformPoint(center());
  kept.radius = radius_ * MaxScale();
}

}  // namespace engine
