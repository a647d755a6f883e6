#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the collider components. A collider takes part in contacts and queries while it is
// enabled and its object is active in the hierarchy: it registers with the run's PhysicsWorld
// then and unregisters when disabled, deactivated or destroyed. Its layer and tag are its
// object's. `center` is in the object's local space; the shape follows the transform (position,
// rotation and scale) at each fixed step and at each query.
class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  Vector3 center() const { return center_; }
  void setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
  }
  int layer() const;

  // The rigid body on this object or the nearest parent that has one, or null.
  Rigidbody* attachedRigidbody() const {
    // The answer changes with the parents and with a rigid body added or destroyed here or above
    // (both counted in the transform's lineage), and when the body found is marked for destroy
    // (lookups skip it from then) or released.
    if (transform().lineageVersion() == cachedBodyLineage_ &&
        (!cachedBody_ || (!cachedBodyLife_.expired() && !cachedBodyObject_->pendingDestroy())))
      return cachedBody_;
    return LookUpBody();
  }
  // World bounds of the shape now.
  Aabb bounds() const;
  // Closest point of this collider to p (p itself when inside).
  Vector3 ClosestPoint(const Vector3& p) const;
  // A ray against this collider alone (a ray starting inside does not hit).
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance) const;

  // The shape in world space for the current transform.
  virtual Shape WorldShape() const = 0;
  // True for a SphereCollider (whose shape the physics step reads without building one).
  bool isSphere() const { return isSphere_; }
  // True while registered with a physics world (enabled, active, alive).
  bool registered() const { return world_ != nullptr; }
  // Changes whenever a setting of the shape (centre, size, radius ...) changes; with the
  // transform's worldVersion() it tells whether WorldShape() may differ from a kept one.
  std::uint64_t shapeVersion() const { return shapeVersion_; }

 protected:
  void OnAttached() override;
  void OnActiveChanged(bool activeInHierarchy) override;
  void OnComponentDestroyed() override;
  // Largest absolute component of the object's world scale.
  float MaxScale() const { return MaxScaleOf(transform()); }
  static float MaxScaleOf(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  }
  bool isSphere_ = false;
  // To be called by every setter of a shape setting.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  void SyncRegistration(bool activeInHierarchy);
  Rigidbody* LookUpBody() const;

  PhysicsWorld* world_ = nullptr;
  std::uint32_t proxy_ = 0;
  bool enabled_ = true;
  bool isTrigger_ = false;
  bool gone_ = false;
  Vector3 center_;
  std::uint64_t shapeVersion_ = 1;
  // attachedRigidbody() as last looked up, valid while the lineage of this object's transform is
  // unchanged and the body found is alive and not marked for destroy.
  mutable Rigidbody* cachedBody_ = nullptr;
  mutable const Object* cachedBodyObject_ = nullptr;  // the same, as an object
  mutable std::weak_ptr<Object> cachedBodyLife_;
  mutable std::uint64_t cachedBodyLineage_ = 0;
};

}  // namespace engine
