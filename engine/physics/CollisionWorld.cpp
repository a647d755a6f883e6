/*
 * Stores proxies in slots indexed by id and finds contacts and query hits among them. Each change
 * refreshes the slot's cached bounds or filter, passes them to the broad phase and sets changed_.
 * FindContacts then takes candidate pairs from the broad phase and runs the exact test on them, or
 * returns the kept list when nothing changed. The queries do not use the broad phase: they walk
 * the slots in id order, which is why they also see proxies that do not collide.
 */
#include "engine/physics/CollisionWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

// All bits set: each layer collides with all 32 until a pair is ignored.
CollisionWorld::CollisionWorld() {
  collisionMask_.fill(0xFFFFFFFFu);
}

CollisionWorld::ProxyId CollisionWorld::Add(const Proxy& proxy) {
  ProxyId id;
  // Freed ids are reused, last freed first: after adding 0, 1, 2 and removing 1, the next Add
  // returns 1. An id kept after Remove may therefore come to mean another proxy.
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<ProxyId>(proxies_.size());
    proxies_.emplace_back();
  }
  // Must come before Update, which returns early for a slot not in use.
  proxies_[id].used = true;
  ++count_;
  Update(id, proxy);
  return id;
}

void CollisionWorld::Remove(ProxyId id) {
  // Also stops a second Remove of the same id, which would put it on the free list twice and give
  // two proxies one slot.
  if (!Contains(id)) return;
  proxies_[id] = Slot{};
  broad_.Remove(id);
  free_.push_back(id);
  --count_;
  changed_ = true;
}

void CollisionWorld::Update(ProxyId id, const Proxy& proxy) {
  if (!Contains(id)) return;
  proxies_[id].proxy = proxy;
  proxies_[id].bounds = narrowphase::Bounds(proxy.shape);
  proxies_[id].filter = BroadFilter(proxy);
  SyncBroad(id);
  changed_ = true;
}

// Expects the slot's bounds and filter to be up to date, so callers refresh them first.
void CollisionWorld::SyncBroad(ProxyId id) {
  const Slot& slot = proxies_[id];
  if (slot.proxy.collides)
    broad_.Set(id, slot.bounds, slot.filter);
  else
    broad_.Remove(id);
}

// The filter depends on the layer and the static flag alone, so a new shape leaves it as it is.
void CollisionWorld::UpdateShape(ProxyId id, const Shape& shape) {
  if (!Contains(id)) return;
  Slot& slot = proxies_[id];
  slot.proxy.shape = shape;
  slot.bounds = narrowphase::Bounds(shape);
  broad_.Move(id, slot.bounds);  // nothing for a proxy kept out of contacts
  changed_ = true;
}

void CollisionWorld::UpdateFlags(ProxyId id, const Proxy& proxy) {
  UpdateFlags(id, proxy.layer, proxy.trigger, proxy.isStatic, proxy.group, proxy.collides);
}

void CollisionWorld::SetFlags(ProxyId id, int layer, bool trigger, bool isStatic,
                              std::uint32_t group, bool collides) {
  if (!Contains(id)) return;
  // A reference into the slot, so BroadFilter below reads the new flags.
  Proxy& kept = proxies_[id].proxy;
  changed_ = true;
  kept.layer = layer;
  kept.trigger = trigger;
  kept.isStatic = isStatic;
  kept.group = group;
  kept.collides = collides;
  proxies_[id].filter = BroadFilter(kept);
  SyncBroad(id);
}

// Writes both halves of the matrix so that the order of a and b does not matter. Ignoring 3 and 5
// clears bit 5 of entry 3 and bit 3 of entry 5.
void CollisionWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  int ia = LayerIndex(a), ib = LayerIndex(b);
  if (ia < 0 || ib < 0) return;
  changed_ = true;
  if (ignore) {
    collisionMask_[ia] &= ~(1u << ib);
    collisionMask_[ib] &= ~(1u << ia);
  } else {
    collisionMask_[ia] |= 1u << ib;
    collisionMask_[ib] |= 1u << ia;
  }
  // Each filter holds a copy of its layer's mask, so the used slots need theirs rebuilt after a
  // matrix change.
  for (ProxyId id = 0; id < proxies_.size(); ++id) {
    Slot& slot = proxies_[id];
    if (!slot.used) continue;
    slot.filter = BroadFilter(slot.proxy);
    SyncBroad(id);
  }
}

bool CollisionWorld::GetIgnoreLayerCollision(int a, int b) const {
  int ia = LayerIndex(a), ib = LayerIndex(b);
  // A layer out of range has no entry and cannot be ignored, so the answer is false and such
  // proxies still collide.
  if (ia < 0 || ib < 0) return false;
  return (collisionMask_[ia] & (1u << ib)) == 0;
}

// The reference is to a member that a later call may clear and refill, so copy what must outlive
// that call.
const std::vector<CollisionWorld::Contact>& CollisionWorld::FindContacts() {
  if (!changed_) return contacts_;
  changed_ = false;
  contacts_.clear();
  // Pairs come as (lower id, higher id) in order, so the contacts are in (a, b) order too.
  for (auto [a, b] : broad_.FindPairs()) {
    const Proxy& pa = proxies_[a].proxy;
    const Proxy& pb = proxies_[b].proxy;
    if (pa.isStatic && pb.isStatic) continue;
    // The group is not part of the broad phase filter, so this is the test that keeps the
    // colliders of one body apart.
    if (pa.group != 0 && pa.group == pb.group) continue;
    if (GetIgnoreLayerCollision(pa.layer, pb.layer)) continue;
    if (auto c = narrowphase::Collide(pa.shape, pb.shape)) contacts_.push_back({a, b, *c});
  }
  return contacts_;
}

SweepAndPrune::Filter CollisionWorld::BroadFilter(const Proxy& p) const {
  // The layer matrix and the static rule, so that the broad phase skips the pairs they rule out.
  // A layer out of range collides with everything (bit 32 stands for it).
  constexpr std::uint64_t kOutOfRange = 1ull << 32;
  const int layer = LayerIndex(p.layer);
  SweepAndPrune::Filter f;
  // With nothing ignored, layer 3 gets category 8 and mask 0x1FFFFFFFF: the 32 layers plus the
  // out-of-range bit.
  if (layer >= 0) {
    f.category = 1ull << layer;
    f.mask = collisionMask_[static_cast<std::size_t>(layer)] | kOutOfRange;
  } else {
    f.category = kOutOfRange;
  }
  f.passive = p.isStatic;
  return f;
}

bool CollisionWorld::Queryable(const Slot& s, std::uint32_t layerMask, bool includeTriggers) const {
  if (!s.used) return false;
  if (s.proxy.trigger && !includeTriggers) return false;
  // Unlike in contacts, a layer out of range is found by no query, since no mask bit stands for
  // it. The range test also has to come before the shift.
  int layer = LayerIndex(s.proxy.layer);
  return layer >= 0 && (layerMask & (1u << layer)) != 0;
}

namespace {

// Nearer first; equal distances by id.
bool Nearer(const CollisionWorld::QueryHit& l, const CollisionWorld::QueryHit& r) {
  return l.hit.distance != r.hit.distance ? l.hit.distance < r.hit.distance : l.id < r.id;
}

}  // namespace

template <class Visit>
void CollisionWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                          float inflate, std::uint32_t layerMask, bool includeTriggers,
                          Visit&& visit) const {
  Vector3 dir = direction.normalized();
  // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
  if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return;
  // An infinite distance becomes a large finite one, which keeps infinities out of the arithmetic
  // that follows.
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e30f;
  // Bounds of the swept segment, to skip far proxies before the exact test.
  Vector3 end = origin + dir * std::min(reach, 1e7f);
  // Grown by inflate, so that a shape the swept sphere only grazes is not skipped.
  Aabb sweep = Aabb::Union({origin, origin}, {end, end}).Expanded(inflate);
  for (ProxyId id = 0; id < proxies_.size(); ++id) {
    const Slot& s = proxies_[id];
    if (!Queryable(s, layerMask, includeTriggers)) continue;
    // The sweep box ends at 1e7 at most, so for a longer reach it would wrongly drop far proxies;
    // those casts test each queryable shape exactly.
    if (reach <= 1e7f && !sweep.Overlaps(s.bounds)) continue;
    if (auto h = narrowphase::Raycast(s.proxy.shape, origin, dir, reach, inflate))
      visit(QueryHit{id, *h});
  }
}

std::vector<CollisionWorld::QueryHit> CollisionWorld::CastAll(const Vector3& origin,
                                                              const Vector3& direction,
                                                              float maxDistance, float inflate,
                                                              std::uint32_t layerMask,
                                                              bool includeTriggers) const {
  std::vector<QueryHit> hits;
  Cast(origin, direction, maxDistance, inflate, layerMask, includeTriggers,
       [&hits](const QueryHit& h) { hits.push_back(h); });
  // Cast visits in id order, so the hits have to be sorted by distance afterwards.
  std::sort(hits.begin(), hits.end(), Nearer);
  return hits;
}

std::optional<CollisionWorld::QueryHit> CollisionWorld::CastNearest(
    const Vector3& origin, const Vector3& direction, float maxDistance, float inflate,
    std::uint32_t layerMask, bool includeTriggers) const {
  std::optional<QueryHit> best;
  // Keeps one running best instead of collecting and sorting all hits; using Nearer here makes the
  // result equal the first entry of CastAll.
  Cast(origin, direction, maxDistance, inflate, layerMask, includeTriggers,
       [&best](const QueryHit& h) {
         if (!best || Nearer(h, *best)) best = h;
       });
  return best;
}

std::optional<CollisionWorld::QueryHit> CollisionWorld::Raycast(const Vector3& origin,
                                                                const Vector3& direction,
                                                                float maxDistance,
                                                                std::uint32_t layerMask,
                                                                bool includeTriggers) const {
  return CastNearest(origin, direction, maxDistance, 0.0f, layerMask, includeTriggers);
}

std::vector<CollisionWorld::QueryHit> CollisionWorld::RaycastAll(const Vector3& origin,
                                                                 const Vector3& direction,
                                                                 float maxDistance,
                                                                 std::uint32_t layerMask,
                                                                 bool includeTriggers) const {
  return CastAll(origin, direction, maxDistance, 0.0f, layerMask, includeTriggers);
}

std::optional<CollisionWorld::QueryHit> CollisionWorld::SphereCast(
    const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
    std::uint32_t layerMask, bool includeTriggers) const {
  // Casting a sphere is done as a ray against shapes grown by its radius, so the hit distance is
  // how far the centre travels.
  auto nearest = CastNearest(origin, direction, maxDistance, std::max(radius, 0.0f), layerMask,
                             includeTriggers);
  if (!nearest) return std::nullopt;
  // With radius 0.5 moving along +X towards a box face at x = 10, the centre stops at 9.5 with
  // normal (-1, 0, 0), and the point becomes 9.5 + 0.5 = 10.
  QueryHit h = *nearest;
  // Report the touching point on the shape rather than the swept sphere's centre.
  h.hit.point = h.hit.point - h.hit.normal * radius;
  return h;
}

std::vector<CollisionWorld::ProxyId> CollisionWorld::OverlapSphere(const Vector3& center,
                                                                   float radius,
                                                                   std::uint32_t layerMask,
                                                                   bool includeTriggers) const {
  std::vector<ProxyId> out;
  Shape probe = Shape::Sphere(center, std::max(radius, 0.0f));
  Aabb probeBounds = narrowphase::Bounds(probe);
  for (ProxyId id = 0; id < proxies_.size(); ++id) {
    const Slot& s = proxies_[id];
    if (!Queryable(s, layerMask, includeTriggers) || !probeBounds.Overlaps(s.bounds)) continue;
    // For a centre inside the shape the closest point is the centre itself, up to rounding, so the
    // distance is about zero and the proxy counts.
    Vector3 nearest = narrowphase::ClosestPoint(s.proxy.shape, center);
    if ((nearest - center).sqrMagnitude() <= radius * radius) out.push_back(id);
  }
  return out;
}

std::vector<CollisionWorld::ProxyId> CollisionWorld::OverlapShape(const Shape& probe,
                                                                  std::uint32_t layerMask,
                                                                  bool includeTriggers) const {
  // Spheres take the closest-point route, which needs no contact normal or depth.
  if (probe.type == ShapeType::Sphere)
    return OverlapSphere(probe.center, probe.radius, layerMask, includeTriggers);
  std::vector<ProxyId> out;
  Aabb probeBounds = narrowphase::Bounds(probe);
  for (ProxyId id = 0; id < proxies_.size(); ++id) {
    const Slot& s = proxies_[id];
    if (!Queryable(s, layerMask, includeTriggers) || !probeBounds.Overlaps(s.bounds)) continue;
    // Only whether there is a contact matters here; its normal and depth are dropped.
    if (narrowphase::Collide(probe, s.proxy.shape)) out.push_back(id);
  }
  return out;
}

}  // namespace engine
