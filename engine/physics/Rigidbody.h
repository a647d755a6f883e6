#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;

// A body that moves its object. The colliders on the object and on its children (down to the next
// rigid body) belong to it.
//   Kinematic: moved by its transform or by MovePosition/MoveRotation; never pushed, no gravity.
//   Dynamic:   velocity integration with gravity, drag and forces; pushed out of solid colliders,
//              its velocity into the contact removed (no bounce, no friction, no spin from
//              contacts).
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool k);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g) { useGravity_ = g; }
  // Dynamic: the integrated velocity. Kinematic: the velocity of its last step's motion.
  Vector3 velocity() const;
  void setVelocity(const Vector3& v);
  // Radians per second about world axes.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vector3& w);
  float mass() const { return mass_; }
  void setMass(float m) { mass_ = m > 1e-6f ? m : 1e-6f; }
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c) { constraints_ = c; }
  // False: the body's colliders take part in no contact or trigger (queries still see them).
  bool detectCollisions() const { return detectCollisions_; }
  void setDetectCollisions(bool d);
  CollisionDetectionMode collisionDetectionMode() const { return detectionMode_; }
  void setCollisionDetectionMode(CollisionDetectionMode m) { detectionMode_ = m; }

  Vector3 position() const;
  Quaternion rotation() const;
  // Moves the body to p (and turns it to q) at the next fixed step.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // A push away from `position`, fading linearly to zero at `radius` (radius <= 0: no fading);
  // `upwardsModifier` lowers the explosion's centre to lift the body.
  void AddExplosionForce(float force, const Vector3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
  // A sleeping dynamic body is not integrated until it is woken (by a force, a velocity or
  // WakeUp).
  void Sleep();
  void WakeUp() { sleeping_ = false; }
  bool IsSleeping() const { return sleeping_; }

 protected:
  void OnAttached() override;
  void OnActiveChanged(bool activeInHierarchy) override;
  void OnComponentDestroyed() override;

 private:
  friend class PhysicsWorld;
  bool dynamic() const { return !isKinematic_; }
  void SyncRegistration(bool activeInHierarchy);
  // One fixed step of motion.
  void Integrate(float dt, const Vector3& gravity);
  Vector3 ConstrainPosition(const Vector3& v) const;

  // What every step reads of a kinematic body comes first, next to the component's own fields.
  PhysicsWorld* world_ = nullptr;
  bool isKinematic_ = false;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  bool hasLastPosition_ = false;
  bool sleeping_ = false;
  bool useGravity_ = true;
  bool gone_ = false;
  bool detectCollisions_ = true;
  Vector3 lastPosition_;
  Vector3 kinematicVelocity_;
  Vector3 movePosition_;
  Vector3 forceAccel_;  // acceleration from Force/Acceleration pushes for the next step
  Quaternion moveRotation_;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
};

}  // namespace engine
