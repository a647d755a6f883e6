/*
 * Keeps a collider's registration in step with its state and answers shape queries for it alone.
 * Enabling, attaching, activation changes and destruction all lead to the physics world through
 * world_, which is non-null while registered. The queries build the shape afresh from the current
 * transform and need no registration.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->Unregister(*this, PhysicsWorld::Leave::Silently);
}

void Collider::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SyncRegistration(gameObject().activeInHierarchy());
}

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) world_->NoteSettingChange();
}

void Collider::ShapeChanged() {
  // Counted even while unregistered, so that a shape kept from before is still seen as stale.
  ++shapeVersion_;
  if (world_) world_->NoteSettingChange();
}

int Collider::layer() const {
  return gameObject().layer();
}

// Stores a null result too, so an object without a body is not searched again until its lineage
// version changes.
Rigidbody* Collider::LookUpBody() const {
  cachedBody_ = gameObject().GetComponentInParent<Rigidbody>();
  cachedBodyObject_ = cachedBody_;
  cachedBodyLife_ = cachedBody_ ? cachedBody_->weak_from_this() : std::weak_ptr<Object>();
  cachedBodyLineage_ = transform().lineageVersion();
  return cachedBody_;
}

Aabb Collider::bounds() const {
  return narrowphase::Bounds(WorldShape());
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
  return narrowphase::ClosestPoint(WorldShape(), p);
}

std::optional<RaycastHit> Collider::Raycast(const Vector3& origin, const Vector3& direction,
                                            float maxDistance) const {
  Vector3 dir = direction.normalized();
  // A zero direction cannot be normalized, so it hits nothing.
  if (dir.sqrMagnitude() == 0) return std::nullopt;
  auto h = narrowphase::Raycast(WorldShape(), origin, dir, maxDistance);
  if (!h) return std::nullopt;
  RaycastHit hit;
  hit.point = h->point;
  hit.normal = h->normal;
  hit.distance = h->distance;
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = attachedRigidbody();
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &transform();
  return hit;
}

void Collider::OnAttached() {
  SyncRegistration(gameObject().activeInHierarchy());
}

void Collider::OnActiveChanged(bool activeInHierarchy) {
  SyncRegistration(activeInHierarchy);
}

void Collider::OnComponentDestroyed() {
  // Set before anything else, so that a later SyncRegistration cannot register this collider
  // again.
  gone_ = true;
  if (world_) world_->Unregister(*this, PhysicsWorld::Leave::Silently);
  if (Process::Running())
    if (auto* w = Process::Current().Find<PhysicsWorld>()) w->ForgetIgnoredPairs(*this);
}

// Compares the wanted state with world_ and acts only on a difference, so repeated calls are
// harmless. With no process running the collider stays unregistered until a later call.
void Collider::SyncRegistration(bool activeInHierarchy) {
  bool want = !gone_ && enabled_ && !pendingDestroy() && activeInHierarchy;
  if (want && !world_) {
    if (Process::Running()) PhysicsWorld::Current().Register(*this);
  } else if (!want && world_) {
    world_->Unregister(*this, PhysicsWorld::Leave::WithExit);
  }
}

}  // namespace engine
