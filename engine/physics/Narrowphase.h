#pragma once

#include <optional>

#include "engine/physics/Aabb.h"
#include "engine/physics/Shape.h"

namespace engine::narrowphase {

// Overlap of two shapes. `normal` points from the first shape towards the second (moving the
// second along it by `depth` separates them); `point` is a representative point of the overlap.
struct ShapeContact {
  Vector3 normal;
  float depth = 0.0f;
  Vector3 point;
};

// A ray's entry into a shape: `distance` along the normalised direction.
struct ShapeRayHit {
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;
};

// Shape pairs supported exactly: sphere/sphere, sphere/box (oriented), sphere/capsule,
// capsule/capsule, box/box (oriented, separating axis test over the 15 axes). Capsule/box takes the
// segment point nearest to the box (a few alternating projections) and tests it as a sphere:
// exact for most poses, a close approximation for a capsule lying across a box edge.
std::optional<ShapeContact> Collide(const Shape& a, const Shape& b);

// World bounds of a shape.
Aabb Bounds(const Shape& s);

// First entry of the ray origin + t * dir (dir normalised, 0 <= t <= maxDistance) into the shape.
// A ray that starts inside a shape does not hit it. `inflate` grows the shape by that radius
// (used by sphere casts; a box grows into a larger box, so its corners are slightly generous).
std::optional<ShapeRayHit> Raycast(const Shape& s, const Vector3& origin, const Vector3& dir,
                                   float maxDistance, float inflate = 0.0f);

// Closest point of the shape's surface or interior to p (p itself when inside).
Vector3 ClosestPoint(const Shape& s, const Vector3& p);

// Closest point to p on the segment a..b.
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);

}  // namespace engine::narrowphase
