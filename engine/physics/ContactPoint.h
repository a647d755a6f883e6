#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// One point of a solid contact, seen from the receiving collider: `normal` points from the other
// collider towards this one (the way this one is pushed out). Pointers are valid during the call.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;  // negative: penetration depth
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
