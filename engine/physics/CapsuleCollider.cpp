/*
 * Turns radius, height and axis into a world segment with a radius; the larger cross-axis scale
 * sets the radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Shape CapsuleCollider::WorldShape() const {
  Vector3 s = transform().lossyScale();
  float sc[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  float radiusScale = 0;
  for (int i = 0; i < 3; ++i)
    if (i != direction_) radiusScale = std::max(radiusScale, sc[i]);
  float r = radius_ * radiusScale;
  // Height 2, radius 0.5 at scale 1 gives 1 - 0.5 = 0.5; a capsule shorter than its diameter gives
  // 0, a sphere.
  float halfSegment = std::max(height_ * sc[direction_] * 0.5f - r, 0.0f);
  Vector3 axis =
      direction_ == 0 ? Vector3::right() : (direction_ == 1 ? Vector3::up() : Vector3::forward());
  Vector3 c = transform().TransformPoint(center());
  Vector3 offset = transform().rotation() * axis * halfSegment;
  return Shape::Capsule(c - offset, c + offset, r);
}

}  // namespace engine
