#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// A query's hit. The pointers refer to live components at the time of the query; they stay valid
// until the end of the frame at the earliest (destroys take effect there).
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached rigid body, or null
  Transform* transform = nullptr;  // the rigid body's transform, else the collider's
};

}  // namespace engine
