/*
 * Builds the world box on each call: half extents take the absolute scale, so a mirrored object
 * (scale -1) keeps positive ones.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
  Vector3 s = transform().lossyScale();
  Vector3 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
               std::fabs(size_.z * s.z) * 0.5f};
  return Shape::Box(transform().TransformPoint(center()), half, transform().rotation());
}

}  // namespace engine
