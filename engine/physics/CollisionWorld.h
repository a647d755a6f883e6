#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Narrowphase.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SweepAndPrune.h"

namespace engine {

// The shape level of the collision layer: shapes placed in the world ("proxies") with a layer and
// flags, the layer collision matrix, overlap detection over a sort-and-sweep broad phase, and ray,
// sphere-cast and overlap queries. It knows nothing of game objects; PhysicsWorld drives it from
// the collider components. A physics engine would replace this class behind the same calls.
class CollisionWorld {
 public:
  using ProxyId = std::uint32_t;
  static constexpr int kLayerCount = 32;

  struct Proxy {
    Shape shape;
    int layer = 0;
    bool trigger = false;
    // Static proxies (no rigid body) are never paired with each other.
    bool isStatic = true;
    // Proxies of one group (one rigid body) are never paired; 0 is no group.
    std::uint32_t group = 0;
    // False keeps the proxy out of contacts (queries still see it).
    bool collides = true;
  };
  struct Contact {
    ProxyId a;  // a < b
    ProxyId b;
    narrowphase::ShapeContact contact;  // normal from a towards b
  };
  struct QueryHit {
    ProxyId id;
    narrowphase::ShapeRayHit hit;
  };

  CollisionWorld();

  ProxyId Add(const Proxy& proxy);
  void Remove(ProxyId id);
  void Update(ProxyId id, const Proxy& proxy);
  // Takes a new shape (and its bounds), the flags kept.
  void UpdateShape(ProxyId id, const Shape& shape);
  // The same for a sphere, written in place when the proxy holds one already (its other fields
  // are at their defaults then).
  void UpdateSphere(ProxyId id, const Vector3& center, float radius) {
    if (!Contains(id)) return;
    Slot& slot = proxies_[id];
    if (slot.proxy.shape.type != ShapeType::Sphere) {
      UpdateShape(id, Shape::Sphere(center, radius));
      return;
    }
    slot.proxy.shape.center = center;
    slot.proxy.shape.radius = radius;
    slot.bounds = Aabb::Around(center, {radius, radius, radius});  // narrowphase::Bounds of it
    broad_.Move(id, slot.bounds);  // nothing for a proxy kept out of contacts
    changed_ = true;
  }
  // Takes everything of proxy but its shape (the kept shape and bounds stay).
  void UpdateFlags(ProxyId id, const Proxy& proxy);
  void UpdateFlags(ProxyId id, int layer, bool trigger, bool isStatic, std::uint32_t group,
                   bool collides) {
    if (id < proxies_.size() &&
        SameFlags(proxies_[id].proxy, layer, trigger, isStatic, group, collides))
      return;
    SetFlags(id, layer, trigger, isStatic, group, collides);
  }
  bool Contains(ProxyId id) const { return id < proxies_.size() && proxies_[id].used; }
  const Proxy& Get(ProxyId id) const { return proxies_[id].proxy; }
  std::size_t size() const { return count_; }

  // Layer collision matrix (layers 0..31); out-of-range layers are ignored.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Overlapping proxy pairs that may collide (matrix, static and group rules), sorted by (a, b).
  // When no proxy and no layer rule changed since the last call, that call's answer.
  const std::vector<Contact>& FindContacts();

  // Queries over the proxies on the layers of layerMask. Equal distances go to the lower id.
  std::optional<QueryHit> Raycast(const Vector3& origin, const Vector3& direction,
                                  float maxDistance, std::uint32_t layerMask,
                                  bool includeTriggers) const;
  std::vector<QueryHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                   float maxDistance, std::uint32_t layerMask,
                                   bool includeTriggers) const;
  std::optional<QueryHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                     float maxDistance, std::uint32_t layerMask,
                                     bool includeTriggers) const;
  // Proxies overlapping the sphere, in id order.
  std::vector<ProxyId> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                     bool includeTriggers) const;
  // Proxies overlapping any shape (touching counts for spheres only), in id order.
  std::vector<ProxyId> OverlapShape(const Shape& probe, std::uint32_t layerMask,
                                    bool includeTriggers) const;

 private:
  struct Slot {
    Proxy proxy;
    Aabb bounds;
    SweepAndPrune::Filter filter;  // BroadFilter(proxy), kept with the flags and the layer rules
    bool used = false;
  };
  SweepAndPrune::Filter BroadFilter(const Proxy& p) const;
  static bool SameFlags(const Proxy& kept, int layer, bool trigger, bool isStatic,
                        std::uint32_t group, bool collides) {
    return kept.layer == layer && kept.trigger == trigger && kept.isStatic == isStatic &&
           kept.group == group && kept.collides == collides;
  }
  // Takes flags that differ from the kept ones (UpdateFlags looked).
  void SetFlags(ProxyId id, int layer, bool trigger, bool isStatic, std::uint32_t group,
                bool collides);
  // Gives the broad phase the proxy's bounds and filter, or takes it out when it does not collide.
  void SyncBroad(ProxyId id);
  bool Queryable(const Slot& s, std::uint32_t layerMask, bool includeTriggers) const;
  // Calls visit(hit) for each proxy the (inflated) ray reaches, in id order.
  template <class Visit>
  void Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float inflate,
            std::uint32_t layerMask, bool includeTriggers, Visit&& visit) const;
  std::vector<QueryHit> CastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                float inflate, std::uint32_t layerMask, bool includeTriggers) const;
  std::optional<QueryHit> CastNearest(const Vector3& origin, const Vector3& direction,
                                      float maxDistance, float inflate, std::uint32_t layerMask,
                                      bool includeTriggers) const;
  static int LayerIndex(int layer) { return layer >= 0 && layer < kLayerCount ? layer : -1; }

  std::vector<Slot> proxies_;
  std::vector<ProxyId> free_;
  std::size_t count_ = 0;
  std::array<std::uint32_t, kLayerCount> collisionMask_;  // bit b of [a]: layers a and b collide
  SweepAndPrune broad_;  // holds the used proxies that collide, kept up to date
  std::vector<Contact> contacts_;
  bool changed_ = true;  // contacts_ may be out of date
};

}  // namespace engine
