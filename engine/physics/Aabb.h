/*
 * A box stored as two opposite corners, with overlap and containment tests and ways to build, grow
 * and merge boxes.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space (the broad phase's and Collider::bounds()'s currency).
struct Aabb {
  // The tests expect min to be no greater than max on each axis; nothing here reorders the
  // corners.
  Vector3 min;
  Vector3 max;

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return size() * 0.5f; }

  // Boxes overlap only if their ranges meet on all three axes; merely touching counts.
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
  bool Contains(const Vector3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
           p.z <= max.z;
  }
  // The margin is added on both sides, so 0.5 grows a size of 1 to 2.
  Aabb Expanded(float margin) const {
    Vector3 m{margin, margin, margin};
    return {min - m, max + m};
  }
  // `half` is half the size, matching extents().
  static Aabb Around(const Vector3& c, const Vector3& half) { return {c - half, c + half}; }
  static Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
  }
};

}  // namespace engine
