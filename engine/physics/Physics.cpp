/*
 * Forwards the game's physics calls to the world that PhysicsWorld::Current() gives at the moment
 * of the call, so no world is cached here and a call always reaches the current run. Current()
 * also hooks that world to the frame loop if that has not happened yet, which means that even a
 * getter can be the call that starts the stepping. The box and capsule overlaps first build a
 * Shape and share one general query, and the yes/no sphere check is built on the list query.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius,
                                              const Vector3& direction, float maxDistance,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                            triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

// The size is given as half extents: (1, 1, 1) describes a box two units wide.
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Overlap(Shape::Box(center, halfExtents, orientation), layerMask,
                                         triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& p0, const Vector3& p1, float radius,
                                               std::uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Overlap(Shape::Capsule(p0, p1, radius), layerMask, triggers);
}

// Gathers the whole overlap list and tests whether it is empty, so it costs as much as
// OverlapSphere. The default masks differ: this one leaves out layer 2, which OverlapSphere
// includes.
bool Physics::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
}

// The order of a and b does not matter. Only contacts are affected; ray and overlap queries still
// return both colliders.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  PhysicsWorld::Current().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return PhysicsWorld::Current().GetIgnoreCollision(a, b);
}

Vector3 Physics::gravity() {
  return PhysicsWorld::Current().gravity();
}

void Physics::setGravity(const Vector3& g) {
  PhysicsWorld::Current().setGravity(g);
}

}  // namespace engine
