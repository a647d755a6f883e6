#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
  return Shape::Sphere(transform().TransformPoint(center()), radius_ * MaxScale());
}

}  // namespace engine
