#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ShapeType { Sphere, Box, Capsule };

// A collision shape placed in the world: what a collider component hands to the collision world
// each step, and what the narrow phase and the queries work on.
//   Sphere:  center, radius
//   Box:     center, halfExtents, rotation (an oriented box)
//   Capsule: the segment p0..p1 and radius (center is the segment's midpoint)
struct Shape {
  ShapeType type = ShapeType::Sphere;
  Vector3 center;
  Quaternion rotation;
  Vector3 halfExtents;
  float radius = 0.0f;
  Vector3 p0;
  Vector3 p1;

  static Shape Sphere(const Vector3& c, float r) {
    Shape s;
    s.type = ShapeType::Sphere;
    s.center = c;
    s.radius = r;
    return s;
  }
  static Shape Box(const Vector3& c, const Vector3& half, const Quaternion& rot = {}) {
    Shape s;
    s.type = ShapeType::Box;
    s.center = c;
    s.halfExtents = half;
    s.rotation = rot;
    return s;
  }
  static Shape Capsule(const Vector3& a, const Vector3& b, float r) {
    Shape s;
    s.type = ShapeType::Capsule;
    s.p0 = a;
    s.p1 = b;
    s.center = (a + b) * 0.5f;
    s.radius = r;
    return s;
  }
};

}  // namespace engine
