/*
 * Wraps the centre and radius computed by WorldSphere in a Shape, so both always agree.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
  Vector3 c;
  float r;
  WorldSphere(c, r);
  return Shape::Sphere(c, r);
}

}  // namespace engine
