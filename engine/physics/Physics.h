#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The game's entry to the current run's collision layer (PhysicsWorld::Current()). Layer masks
// have bit n set for layer n.
class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr int IgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast".
  static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest collider hit along the ray (a ray starting inside a collider does not hit it).
  static std::optional<RaycastHit> Raycast(
      const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
      std::uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
      std::uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray: the first collider it touches (colliders it overlaps at the
  // start are skipped). Boxes are swept as boxes grown by the radius (generous at the corners).
  static std::optional<RaycastHit> SphereCast(
      const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
      std::uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, std::uint32_t layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders overlapping an oriented box of half size `halfExtents`.
  static std::vector<Collider*> OverlapBox(
      const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = {},
      std::uint32_t layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders overlapping the capsule of segment p0..p1 and radius.
  static std::vector<Collider*> OverlapCapsule(
      const Vector3& p0, const Vector3& p1, float radius, std::uint32_t layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether anything overlaps the sphere.
  static bool CheckSphere(const Vector3& center, float radius,
                          std::uint32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  static Vector3 gravity();
  static void setGravity(const Vector3& g);
};

}  // namespace engine
