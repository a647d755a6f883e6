#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter/Stay/Exit receive: the other side of a solid contact. The pointers are
// valid for the duration of the call (do not keep them; keep a Handle instead).
struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // its attached rigid body, or null
  GameObject* gameObject = nullptr;    // the other collider's object
  Transform* transform = nullptr;      // the other rigid body's transform, else the collider's
  Vector3 relativeVelocity;            // the other side's velocity minus this side's
  Vector3 impulse;                     // the normal impulse the step applied (zero for exits)
  std::vector<ContactPoint> contacts;  // empty for exits

  int contactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

}  // namespace engine
