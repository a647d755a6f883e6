/*
 * Applies velocities, forces and move requests to the transform once per fixed step, and keeps the
 * body registered with the physics world while its object is active. Setters and pushes between
 * steps change stored state and wake the body; Integrate then moves the transform and clears the
 * accumulated acceleration and move requests, so those last one step. Attach, activation and
 * destroy callbacks lead to registration changes, and changes of ownership are announced so that
 * colliders look up their body again.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (world_) world_->Unregister(*this);
  Process::NoteHierarchyChange();  // colliders that cached this body look again
}

void Rigidbody::setIsKinematic(bool k) {
  if (isKinematic_ == k) return;
  isKinematic_ = k;
  // Kinematic steps leave velocity_ alone, so without this reset a body turned dynamic would
  // resume with an old value.
  if (!k) {
    velocity_ = Vector3::zero();
    sleeping_ = false;
  }
}

void Rigidbody::setDetectCollisions(bool d) {
  if (detectCollisions_ == d) return;
  detectCollisions_ = d;
  // The colliders of this body keep the flag in their proxies.
  PhysicsWorld* world = world_;
  // An unregistered body has no world_, so the running process is asked for its world instead.
  if (!world && Process::Running()) world = Process::Current().Find<PhysicsWorld>();
  if (world) world->NoteSettingChange();
}

Vector3 Rigidbody::velocity() const {
  return isKinematic_ ? kinematicVelocity_ : velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
  velocity_ = v;
  sleeping_ = false;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  sleeping_ = false;
}

Vector3 Rigidbody::position() const {
  return transform().position();
}
Quaternion Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::MovePosition(const Vector3& p) {
  hasMovePosition_ = true;
  movePosition_ = p;
  sleeping_ = false;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  hasMoveRotation_ = true;
  moveRotation_ = q.normalized();
  sleeping_ = false;
}

// Force and Acceleration gather in forceAccel_ until the next step, while Impulse and
// VelocityChange alter velocity_ at once. With mass 2, a Force of 10 adds 5 to the acceleration,
// which is 0.1 of velocity over a 0.02 s step; an Impulse of 10 adds 5 of velocity directly.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      forceAccel_ += force / mass_;
      break;
    case ForceMode::Acceleration:
      forceAccel_ += force;
      break;
    case ForceMode::Impulse:
      velocity_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
  sleeping_ = false;
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  Vector3 here = this->position();
  float dist = Vector3::Distance(here, position);
  if (radius > 0 && dist > radius) return;
  // Only the direction uses the lowered centre; range and fading use the distance to the real one.
  Vector3 from = position - Vector3::up() * upwardsModifier;
  Vector3 dir = (here - from).normalized();
  // A body exactly at the centre has no direction away from it, so it is pushed up.
  if (dir.sqrMagnitude() == 0) dir = Vector3::up();
  // The early return keeps this within 0 to 1: at distance 4 of radius 10 it is 0.6.
  float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity_ = Vector3::zero();
  angularVelocity_ = Vector3::zero();
  forceAccel_ = Vector3::zero();
}

Vector3 Rigidbody::ConstrainPosition(const Vector3& v) const {
  Vector3 out = v;
  if (HasFlag(constraints_, RigidbodyConstraints::FreezePositionX)) out.x = 0;
  if (HasFlag(constraints_, RigidbodyConstraints::FreezePositionY)) out.y = 0;
  if (HasFlag(constraints_, RigidbodyConstraints::FreezePositionZ)) out.z = 0;
  return out;
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
  Transform& t = transform();
  if (isKinematic_) {
    if (hasMovePosition_) t.setPosition(movePosition_);
    if (hasMoveRotation_) t.setRotation(moveRotation_);
    Vector3 now = t.position();
    // Measured from the actual displacement, so moves made through the transform count too. The
    // first step has no earlier position and gives zero.
    kinematicVelocity_ = hasLastPosition_ && dt > 0 ? (now - lastPosition_) / dt : Vector3::zero();
    lastPosition_ = now;
    hasLastPosition_ = true;
  } else if (!sleeping_) {
    Vector3 accel = forceAccel_ + (useGravity_ ? gravity : Vector3::zero());
    // Dividing by 1 + drag * dt slows the body without reversing it, however large the drag: 10
    // with drag 5 and dt 0.02 becomes about 9.09. Constraining the stored velocity keeps gravity
    // from building up on a frozen axis.
    velocity_ = ConstrainPosition((velocity_ + accel * dt) * (1.0f / (1.0f + drag_ * dt)));
    if (hasMovePosition_)
      t.setPosition(movePosition_);
    else
      t.setPosition(t.position() + velocity_ * dt);
    Vector3 w = angularVelocity_ * (1.0f / (1.0f + angularDrag_ * dt));
    if (HasFlag(constraints_, RigidbodyConstraints::FreezeRotationX)) w.x = 0;
    if (HasFlag(constraints_, RigidbodyConstraints::FreezeRotationY)) w.y = 0;
    if (HasFlag(constraints_, RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
    angularVelocity_ = w;
    if (hasMoveRotation_) {
      t.setRotation(moveRotation_);
    } else if (float speed = w.magnitude(); speed > 1e-6f) {
      // Multiplying on the left turns about world axes.
      t.setRotation(Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, w) * t.rotation());
    }
    lastPosition_ = t.position();
    hasLastPosition_ = true;
  }
  // Cleared for sleeping bodies as well, so nothing stale is applied on waking.
  forceAccel_ = Vector3::zero();
  hasMovePosition_ = false;
  hasMoveRotation_ = false;
}

void Rigidbody::OnAttached() {
  Process::NoteHierarchyChange();
  transform().NoteLineageChange();  // colliders here and below may belong to this body now
  SyncRegistration(gameObject().activeInHierarchy());
}

void Rigidbody::OnActiveChanged(bool activeInHierarchy) {
  SyncRegistration(activeInHierarchy);
}

void Rigidbody::OnComponentDestroyed() {
  // Set first, so that a later activation callback cannot register the body again.
  gone_ = true;
  Process::NoteHierarchyChange();
  transform().NoteLineageChange();  // colliders that found this body look again
  if (world_) world_->Unregister(*this);
}

// Acts only on a change, with a non-null world_ standing for registered.
void Rigidbody::SyncRegistration(bool activeInHierarchy) {
  bool want = !gone_ && !pendingDestroy() && activeInHierarchy;
  if (want && !world_) {
    if (Process::Running()) PhysicsWorld::Current().Register(*this);
  } else if (!want && world_) {
    world_->Unregister(*this);
  }
}

}  // namespace engine
