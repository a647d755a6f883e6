/*
 * Ties the scene's colliders and bodies to a CollisionWorld that knows only shapes, flags and
 * proxy ids. A step prunes colliders marked for destroy, moves the bodies, copies changed poses
 * into the proxies, pushes overlapping solids apart, and compares the touching pairs with those of
 * the step before to queue Enter, Stay and Exit events. Handlers run last, when the step's own
 * work is done, and may unregister colliders; the exits this causes join the same queue.
 * Colliders, their bodies and their sync records sit in parallel arrays indexed by proxy id, and
 * queries bring the proxies up to date before they search.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Penetration left in place after a push-out, so that resting contacts stay touching.
constexpr float kSlop = 0.002f;

// The group of a body's colliders (never paired with each other); 0 for none.
std::uint32_t GroupOf(const Rigidbody* body) {
  // The mask keeps the low 31 bits and the added 1 keeps a body clear of 0, the value for no body:
  // id 0 gives group 1, and 0x7FFFFFFF gives 0x80000000, which still fits in 32 unsigned bits.
  return body ? static_cast<std::uint32_t>(body->GetInstanceID() & 0x7FFFFFFF) + 1 : 0;
}

// The proxy of a collider.
CollisionWorld::Proxy MakeProxy(const Collider& c, const Rigidbody* body) {
  CollisionWorld::Proxy p;
  p.shape = c.WorldShape();
  p.layer = c.layer();
  p.trigger = c.isTrigger();
  // Static means without a body at all; a collider on a body that is not dynamic does not count as
  // static.
  p.isStatic = body == nullptr;
  p.group = GroupOf(body);
  p.collides = body ? body->detectCollisions() : true;
  return p;
}

// Puts the smaller id first, so that (a, b) and (b, a) name the same entry: ids 9 and 4 give (4,
// 9) either way. std::minmax returns references to its arguments, and the by-value return type
// copies them before those temporaries end.
std::pair<std::int64_t, std::int64_t> IdPair(const Collider& a, const Collider& b) {
  return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

// LayerName returns a reference, so an invalid layer needs a string that outlives the call.
const std::string& NoName() {
  static const std::string empty;
  return empty;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
}

// The two systems capture this, so they must leave the loop before the world goes. Clearing the
// back pointers makes a later Unregister of a surviving collider or body return at once.
PhysicsWorld::~PhysicsWorld() {
  if (loop_) {
    loop_->RemoveSystem(physicsSystem_);
    loop_->RemoveSystem(lateSystem_);
  }
  for (Collider* c : colliders_)
    if (c) c->world_ = nullptr;
  for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  Process& process = Process::Current();
  PhysicsWorld& world = process.Get<PhysicsWorld>();
  if (!world.loop_) world.AttachTo(process.loop());
  return world;
}

// Hooks the world to a loop once; further calls do nothing. The time step is read from the clock
// at each run rather than fixed here.
void PhysicsWorld::AttachTo(FrameLoop& loop) {
  if (loop_) return;
  loop_ = &loop;
  physicsSystem_ = loop.AddSystem(FramePhase::Physics,
                                  [this] { Step(Process::Current().clock().fixedDeltaTime()); });
  lateSystem_ = loop.AddSystem(FramePhase::Late, [this] { FlushLeaving(); });
}

// ---- registration ----

void PhysicsWorld::Register(Collider& c) {
  // A collider belongs to one world at a time, and registering it again changes nothing.
  if (c.world_) return;
  Rigidbody* body = c.attachedRigidbody();
  CollisionWorld::ProxyId id = collision_.Add(MakeProxy(c, body));
  // The three arrays share the proxy id as index and must grow together.
  if (id >= colliders_.size()) {
    colliders_.resize(id + 1, nullptr);
    bodyOf_.resize(id + 1, nullptr);
    synced_.resize(id + 1);
  }
  colliders_[id] = &c;
  bodyOf_[id] = body;
  // The destroy mark may have been counted before this collider arrived, so the count alone would
  // not make PruneDestroyed look again.
  if (c.pendingDestroy() || c.gameObject().pendingDestroy()) pruneAgain_ = true;
  c.world_ = this;
  c.proxy_ = id;
  Synced& synced = synced_[id];
  synced.transform = &c.transform();
  // These versions belong to the shape MakeProxy has just read, so the next sync reads it again
  // only after a real change.
  synced.lineage = c.transform().lineageVersion();
  synced.pose = c.transform().worldVersion();
  synced.shape = c.shapeVersion();
  synced.sphere = c.isSphere();
  if (synced.sphere) {
    synced.center = c.center();
    synced.radius = static_cast<const SphereCollider&>(c).radius();
  }
}

// Takes a collider out of the world and ends its pairs, queueing their exits if asked. Must run
// while the collider and its transform still exist, since the arrays hold plain pointers to them.
void PhysicsWorld::Unregister(Collider& c, Leave how) {
  if (c.world_ != this) return;
  CollisionWorld::ProxyId id = c.proxy_;
  // A pair key holds one proxy id in its upper 32 bits and the other in its lower 32: key
  // 0x0000000300000007 belongs to proxies 3 and 7. The pairs must go along with the id, or a later
  // collider given the same id would inherit them.
  std::vector<std::uint64_t> keys;
  for (auto& [key, pair] : pairs_)
    if ((key >> 32) == id || (key & 0xFFFFFFFFu) == id) keys.push_back(key);
  // Sorting makes the order of the exits independent of the container's order.
  std::sort(keys.begin(), keys.end());
  for (std::uint64_t key : keys) {
    auto it = pairs_.find(key);
    Pair& p = it->second;
    // A pair whose Enter reached neither side ends silently. The event takes its own copy of both
    // sides, so erasing the pair afterwards is fine.
    if (how == Leave::WithExit && (p.enteredA || p.enteredB)) {
      queue_.push_back(MakeEvent(Kind::Exit, p, key));
    }
    pairs_.erase(it);
  }
  collision_.Remove(id);
  colliders_[id] = nullptr;
  bodyOf_[id] = nullptr;
  // The reset clears the transform pointer, which is how SyncPoses recognises a free slot.
  synced_[id] = Synced{};
  c.world_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (b.world_) return;
  // bodies_ and bodyTransforms_ run in parallel: the same index must mean the same body in both.
  bodies_.push_back(&b);
  bodyTransforms_.push_back(&b.transform());
  b.world_ = this;
  b.hasLastPosition_ = false;
}

void PhysicsWorld::Unregister(Rigidbody& b) {
  if (b.world_ != this) return;
  b.world_ = nullptr;
  auto it = std::find(bodies_.begin(), bodies_.end(), &b);
  if (it == bodies_.end()) return;
  // The transform goes first because the index comes from it, which erasing from bodies_ would
  // invalidate.
  bodyTransforms_.erase(bodyTransforms_.begin() + (it - bodies_.begin()));
  bodies_.erase(it);
}

// ---- settings ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  collision_.IgnoreLayerCollision(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return collision_.GetIgnoreLayerCollision(a, b);
}

const std::string& PhysicsWorld::LayerName(int layer) const {
  if (layer < 0 || layer >= CollisionWorld::kLayerCount) return NoName();
  return layerNames_[static_cast<std::size_t>(layer)];
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= CollisionWorld::kLayerCount) return;
  layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

// Returns the lowest layer with that name, or -1. An empty name is turned down first, since it
// would otherwise match a layer that has no name.
int PhysicsWorld::NameToLayer(const std::string& name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < CollisionWorld::kLayerCount; ++i)
    if (layerNames_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

// Takes effect through the next step: Step then skips the pair's contact, so a pair that was
// touching is no longer stamped and UpdatePairs ends it with an Exit.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  if (ignore)
    ignoredPairs_.insert(IdPair(a, b));
  else
    ignoredPairs_.erase(IdPair(a, b));
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return ignoredPairs_.count(IdPair(a, b)) > 0;
}

bool PhysicsWorld::IgnoredPair(const Collider& a, const Collider& b) const {
  // The empty test spares each contact the id lookup when no pair is ignored.
  return !ignoredPairs_.empty() && ignoredPairs_.count(IdPair(a, b)) > 0;
}

void PhysicsWorld::ForgetIgnoredPairs(const Collider& c) {
  std::int64_t id = c.GetInstanceID();
  // Drops the entries with this id on either side, whatever the partner.
  std::erase_if(ignoredPairs_, [id](const auto& p) { return p.first == id || p.second == id; });
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that a NaN time step is turned down along with zero and negative
  // ones.
  if (dispatching_ || !(dt > 0)) return;  // a handler cannot re-enter the step
  ++step_;
  PruneDestroyed();
  // The order matters: bodies move before the proxies are synced, so the contacts below are found
  // at the new poses. The pushes made by Resolve reach the proxies only at the next sync.
  Integrate(dt);
  SyncProxies();
  // The step's lists keep their buffers from one step to the next (a handler cannot re-enter it).
  std::vector<Touch>& touches = touches_;
  touches.clear();
  for (const CollisionWorld::Contact& c : collision_.FindContacts()) {
    Collider* ca = colliders_[c.a];
    Collider* cb = colliders_[c.b];
    if (!ca || !cb || IgnoredPair(*ca, *cb)) continue;
    Rigidbody* ba = bodyOf_[c.a];
    Rigidbody* bb = bodyOf_[c.b];
    Touch t;
    t.key = Key(c.a, c.b);
    t.a = c.a;
    t.b = c.b;
    // The proxies' flags, as the sync just took them from the colliders.
    t.trigger = collision_.Get(c.a).trigger || collision_.Get(c.b).trigger;
    t.contact = c.contact;
    // Triggers are reported but never pushed apart.
    if (!t.trigger) {
      bool dynA = ba && ba->dynamic();
      bool dynB = bb && bb->dynamic();
      // Solid contacts need a dynamic body on one side. Without one, the pair is kept only if
      // kinematic contact events are on and at least one side has a body; a dropped contact also
      // lets an existing pair end in UpdatePairs.
      if (dynA || dynB)
        Resolve(t, ba, bb);
      else if (!(kinematicContactEvents_ && (ba || bb)))
        continue;
    }
    touches.push_back(t);
  }
  UpdatePairs(touches);
  Dispatch();
}

// Delivers the exits of colliders that were destroyed or unregistered since the last delivery,
// without waiting for another step.
void PhysicsWorld::FlushLeaving() {
  PruneDestroyed();
  Dispatch();
}

void PhysicsWorld::PruneDestroyed() {
  // Only a Destroy call since the last look (or a collider registered on a marked object) can
  // have marked one of the colliders.
  if (Process::Running()) {
    const std::uint64_t marks = Process::Current().destroyMarks();
    // Outside a running process there is no mark count to compare, and the full scan runs each
    // time.
    if (marks == prunedAtMarks_ && !pruneAgain_) return;
    prunedAtMarks_ = marks;
  }
  pruneAgain_ = false;
  std::vector<Collider*> leaving;
  for (Collider* c : colliders_)
    if (c && (c->pendingDestroy() || c->gameObject().pendingDestroy())) leaving.push_back(c);
  // Only the partners hear of these exits, as Usable turns down a receiver marked for destroy.
  for (Collider* c : leaving) Unregister(*c, Leave::WithExit);
}

void PhysicsWorld::Integrate(float dt) {
  // Copies: the lists may change while bodies move.
  integrating_ = bodies_;
  integratingTransforms_ = bodyTransforms_;
  // Each body and its transform are fetched a few bodies ahead.
  constexpr std::size_t kAhead = 4;
  const std::size_t n = integrating_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      PrefetchObject(integrating_[i + kAhead]);
      PrefetchObject(integratingTransforms_[i + kAhead]);
    }
    Rigidbody* b = integrating_[i];
    if (!b->pendingDestroy()) b->Integrate(dt, gravity_);
  }
  integrating_.clear();
  integratingTransforms_.clear();
}

// Snapshot of the counters that tell SyncProxies what may have changed. Outside a running process
// it stays unknown, which forces the full sync.
PhysicsWorld::Epochs PhysicsWorld::CurrentEpochs() const {
  if (!Process::Running()) return {};
  const Process& process = Process::Current();
  return {true, process.hierarchyVersion(), process.destroyMarks(), process.layerChanges(),
          settingChanges_};
}

void PhysicsWorld::SyncProxies() {
  const Epochs now = CurrentEpochs();
  if (now.known && syncedAt_.known && now.layers == syncedAt_.layers &&
      now.settings == syncedAt_.settings) {
    // Without a hierarchy change or a destroy mark only poses can have changed. With one, a
    // collider's body can only have changed with its transform's lineage (parents, bodies added
    // or destroyed at or above it, each counted in the lineage of the transforms below) or by
    // the body being marked for destroy.
    SyncPoses(now.hierarchy != syncedAt_.hierarchy || now.destroyMarks != syncedAt_.destroyMarks);
    syncedAt_ = now;
    return;
  }
  // After a layer or setting change the flags of any proxy may be stale, and neither poses nor
  // lineages would show it.
  SyncAll();
  syncedAt_ = now;
}

void PhysicsWorld::SyncAll() {
  for (CollisionWorld::ProxyId id = 0; id < colliders_.size(); ++id)
    if (colliders_[id]) SyncOne(id);
}

// Brings one proxy fully up to date; the slot must hold a collider.
void PhysicsWorld::SyncOne(CollisionWorld::ProxyId id) {
  // A shape is read again only when its transform (or one above) moved or a shape setting
  // changed since the last sync; the flags are cheap and taken afresh.
  Collider& c = *colliders_[id];
  Rigidbody* body = c.attachedRigidbody();
  bodyOf_[id] = body;
  Synced& synced = synced_[id];
  synced.lineage = synced.transform->lineageVersion();
  const std::uint64_t pose = synced.transform->worldVersion();
  const std::uint64_t shape = c.shapeVersion();
  // The cached centre and radius must be renewed before ReadShape, which builds the sphere from
  // them and not from the collider.
  if (shape != synced.shape && synced.sphere) {
    synced.center = c.center();
    synced.radius = static_cast<const SphereCollider&>(c).radius();
  }
  if (pose != synced.pose || shape != synced.shape) {
    ReadShape(id);
    synced.pose = pose;
    synced.shape = shape;
  }
  collision_.UpdateFlags(id, c.gameObject().layer(), c.isTrigger(), body == nullptr, GroupOf(body),
                         body ? body->detectCollisions() : true);
}

void PhysicsWorld::SyncPoses(bool bodiesMarked) {
  // Only a transform's lineage and pose (and, with bodiesMarked, whether a body is marked for
  // destroy) can have changed: the loop reads this world's arrays and the transforms (and the
  // bodies), fetching them a few colliders ahead. A collider whose body may have changed takes
  // the full sync; one with an unchanged lineage still has its body alive.
  constexpr std::size_t kAhead = 4;
  const std::size_t n = synced_.size();
  for (CollisionWorld::ProxyId id = 0; id < n; ++id) {
    if (id + kAhead < n) {
      PrefetchObject(synced_[id + kAhead].transform);
      if (bodiesMarked) Prefetch(bodyOf_[id + kAhead], 1);
    }
    Synced& synced = synced_[id];
    // Unregister left this slot free.
    if (!synced.transform) continue;
    if (synced.transform->lineageVersion() != synced.lineage ||
        (bodiesMarked && bodyOf_[id] && bodyOf_[id]->pendingDestroy())) {
      SyncOne(id);
      continue;
    }
    const std::uint64_t pose = synced.transform->worldVersion();
    if (pose == synced.pose) continue;
    ReadShape(id);
    synced.pose = pose;
  }
}

// Spheres are rebuilt from the transform and the cached centre and radius, without touching the
// collider object; other shapes ask the collider.
void PhysicsWorld::ReadShape(CollisionWorld::ProxyId id) {
  const Synced& synced = synced_[id];
  if (synced.sphere) {
    Vector3 center;
    float radius;
    SphereCollider::WorldSphereAt(*synced.transform, synced.center, synced.radius, center, radius);
    collision_.UpdateSphere(id, center, radius);
  } else {
    collision_.UpdateShape(id, colliders_[id]->WorldShape());
  }
}

// Pushes two solids apart and cancels their closing speed, shared out by inverse mass. A side
// without a dynamic body counts as 0 and is not moved, as if infinitely heavy.
void PhysicsWorld::Resolve(Touch& touch, Rigidbody* ba, Rigidbody* bb) {
  float ia = ba && ba->dynamic() ? 1.0f / ba->mass() : 0.0f;
  float ib = bb && bb->dynamic() ? 1.0f / bb->mass() : 0.0f;
  float sum = ia + ib;
  if (sum <= 0) return;
  Vector3 n = touch.contact.normal;
  // Example: masses 1 and 3 give ia = 1, ib = 0.333 and sum = 1.333. A depth of 0.102 leaves a
  // push of 0.1, of which a takes 0.075 against the normal and b 0.025 along it. A depth within
  // the slop moves nothing, but the velocities are still handled.
  float push = touch.contact.depth - kSlop;
  if (push > 0) {
    if (ia > 0) {
      Transform& t = ba->transform();
      t.setPosition(t.position() - ba->ConstrainPosition(n * (push * ia / sum)));
    }
    if (ib > 0) {
      Transform& t = bb->transform();
      t.setPosition(t.position() + bb->ConstrainPosition(n * (push * ib / sum)));
    }
  }
  // The velocity of a non-dynamic body counts too, so a moving platform can drive a dynamic body.
  Vector3 va = ba ? ba->velocity() : Vector3::zero();
  Vector3 vb = bb ? bb->velocity() : Vector3::zero();
  // The normal points from a to b, so a negative value means the two are closing in. Separating
  // pairs keep their velocities and the touch gets no impulse.
  float approach = Vector3::Dot(vb - va, n);
  if (approach >= 0) return;
  // With masses 1 and 3, a moving at 2 along the normal and b at rest, approach is -2 and j is
  // 1.5: both end at 0.5 unless a constraint alters it, so there is no bounce.
  float j = -approach / sum;
  if (ia > 0) ba->velocity_ = ba->ConstrainPosition(ba->velocity_ - n * (j * ia));
  if (ib > 0) bb->velocity_ = bb->ConstrainPosition(bb->velocity_ + n * (j * ib));
  touch.impulse = n * j;
}

// Turns this step's touches into events by comparing them with pairs_: a new key gives Enter, a
// known one Stay, and a pair not touched in this step gives Exit.
void PhysicsWorld::UpdatePairs(const std::vector<Touch>& touches) {
  std::vector<Event>& events = stepEvents_;
  events.clear();
  auto exitOf = [](std::uint64_t key, const Pair& p) { return MakeEvent(Kind::Exit, p, key); };
  for (const Touch& t : touches) {
    auto it = pairs_.find(t.key);
    // A pair that changes between trigger and solid ends under its old kind and starts anew, so
    // handlers get an Exit and an Enter of matching kinds.
    if (it != pairs_.end() && it->second.trigger != t.trigger) {  // trigger <-> solid switch
      if (it->second.enteredA || it->second.enteredB) events.push_back(exitOf(t.key, it->second));
      pairs_.erase(it);
      it = pairs_.end();
    }
    Kind kind = Kind::Stay;
    if (it == pairs_.end()) {
      Pair p;
      p.a = SideOf(*colliders_[t.a]);
      p.b = SideOf(*colliders_[t.b]);
      p.trigger = t.trigger;
      it = pairs_.emplace(t.key, std::move(p)).first;
      kind = Kind::Enter;
    }
    // The stamp marks the pair as still touching; the loop below ends the pairs without it.
    it->second.lastStep = step_;
    Event e = MakeEvent(kind, it->second, t.key);
    e.normal = t.contact.normal;
    e.point = t.contact.point;
    e.depth = t.contact.depth;
    e.impulse = t.impulse;
    // Read after Resolve has run for all contacts of the step, so these are the velocities after
    // the response.
    if (Rigidbody* b = bodyOf_[t.a]) e.velocityA = b->velocity();
    if (Rigidbody* b = bodyOf_[t.b]) e.velocityB = b->velocity();
    events.push_back(std::move(e));
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.lastStep == step_) {
      ++it;
      continue;
    }
    if (it->second.enteredA || it->second.enteredB) events.push_back(exitOf(it->first, it->second));
    it = pairs_.erase(it);
  }
  // Events go out in key order, whatever the order of the map. The sort has to be stable: when a
  // pair switches kind, its Exit and Enter share a key and the Exit must stay first.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& l, const Event& r) { return l.key < r.key; });
  // They line up behind exits that Unregister has already queued.
  for (Event& e : events) queue_.push_back(std::move(e));
  events.clear();
}

// ---- delivery ----

PhysicsWorld::Event PhysicsWorld::MakeEvent(Kind kind, const Pair& p, std::uint64_t key) {
  // The copied sides hold shared pointers, so the colliders and objects stay in memory until the
  // event is delivered, even if the pair is gone by then.
  Event e;
  e.kind = kind;
  e.trigger = p.trigger;
  e.key = key;
  e.a = p.a;
  e.b = p.b;
  // Exits go only to the sides that had their Enter.
  e.toA = kind != Kind::Exit || p.enteredA;
  e.toB = kind != Kind::Exit || p.enteredB;
  return e;
}

// Both the collider and its object must already be owned by a shared_ptr, or shared_from_this
// throws.
PhysicsWorld::Side PhysicsWorld::SideOf(Collider& c) {
  return {std::static_pointer_cast<Collider>(c.shared_from_this()),
          c.gameObject().shared_from_this()};
}

// Tells whether both parts are still undestroyed. Objects merely marked for destroy pass, so a
// partner can still be told of their exit.
bool PhysicsWorld::InMemory(const Side& s) {
  return !s.object->destroyed() && !s.collider->destroyed();
}

// Whether a collider may receive events now: it and its object are alive and unmarked, it is
// enabled and registered, and the object is active in the hierarchy.
bool PhysicsWorld::Usable(const Collider& c) {
  if (c.destroyed() || c.pendingDestroy() || !c.enabled() || !c.registered()) return false;
  const GameObject& go = c.gameObject();
  return !go.destroyed() && !go.pendingDestroy() && go.activeInHierarchy();
}

void PhysicsWorld::Dispatch() {
  // A nested call leaves its events in the queue, where the outer loop picks them up.
  if (dispatching_) return;
  dispatching_ = true;
  // Handlers may disable or destroy colliders; the exits that causes are queued and delivered in
  // a following round of this same delivery.
  for (int round = 0; round < 16 && !queue_.empty(); ++round) {
    std::vector<Event>& batch = batch_;
    batch.swap(queue_);  // both keep their buffers
    queue_.clear();
    for (Event& e : batch) Deliver(e);
    batch.clear();
  }
  // Whatever is still queued after 16 rounds waits for the next Dispatch, so handlers that keep
  // causing exits cannot hold up the frame forever.
  dispatching_ = false;
}

void PhysicsWorld::Deliver(Event& e) {
  Collider& a = *e.a.collider;
  Collider& b = *e.b.collider;
  // The pair is already erased here, so the event's own flags say who gets the exit. The checks
  // run again for the second side because the first side's handlers may have destroyed something.
  if (e.kind == Kind::Exit) {
    if (e.toA && InMemory(e.a) && InMemory(e.b) && Usable(a)) DeliverTo(a, b, e, true);
    if (e.toB && InMemory(e.a) && InMemory(e.b) && Usable(b)) DeliverTo(b, a, e, false);
    return;
  }
  for (int side = 0; side < 2; ++side) {
    // Re-checked per side: the first side's handlers may have ended the pair.
    auto it = pairs_.find(e.key);
    // The colliders are compared as well as the key, since the same proxy ids may by now stand for
    // other colliders.
    if (it == pairs_.end() || it->second.a.collider != e.a.collider ||
        it->second.b.collider != e.b.collider)
      return;
    if (!InMemory(e.a) || !InMemory(e.b) || !Usable(a) || !Usable(b)) return;
    // The flag is set before the handlers run: if one of them ends the pair, this side is still
    // owed its Exit. The reference is not used after delivery, when the pair may be gone. A side
    // that missed its Enter gets no Stay either.
    bool& entered = side == 0 ? it->second.enteredA : it->second.enteredB;
    if (e.kind == Kind::Enter)
      entered = true;
    else if (!entered)
      continue;
    if (side == 0)
      DeliverTo(a, b, e, true);
    else
      DeliverTo(b, a, e, false);
  }
}

void PhysicsWorld::DeliverTo(Collider& receiver, Collider& other, const Event& e,
                             bool receiverIsA) {
  GameObject& go = receiver.gameObject();
  // The behaviours of an object that handle contacts, in component order (as GetComponents gives
  // them, without its list); the others would do nothing with the event. The list's buffer is
  // kept from one delivery to the next.
  std::vector<Handle<Behaviour>> targets = std::move(targets_);
  targets.clear();
  auto collect = [&targets](const GameObject& obj) {
    for (const auto& c : obj.components())
      if (c->isBehaviour() && !c->pendingDestroy()) {
        auto* bh = static_cast<Behaviour*>(c.get());
        // Handles, not pointers, because one handler may destroy a behaviour later in the list.
        if (bh->hooks() & Behaviour::kContactHook) targets.push_back(bh->handle<Behaviour>());
      }
  };
  collect(go);
  // A body on another object, such as a parent, hears of the contact too. The comparison keeps a
  // body on the same object from being collected twice.
  if (Rigidbody* body = receiver.attachedRigidbody(); body && &body->gameObject() != &go)
    collect(body->gameObject());
  // Hands the buffer back on every way out, including the early return for triggers.
  struct KeepBuffer {
    std::vector<Handle<Behaviour>>& from;
    std::vector<Handle<Behaviour>>& into;
    ~KeepBuffer() {
      from.clear();
      into = std::move(from);
    }
  } keep{targets, targets_};

  if (e.trigger) {
    for (auto& h : targets) {
      Behaviour* bh = h.get();
      if (!bh || bh->pendingDestroy() || other.destroyed()) continue;
      switch (e.kind) {
        case Kind::Enter:
          bh->OnTriggerEnter(other);
          break;
        case Kind::Stay:
          bh->OnTriggerStay(other);
          break;
        case Kind::Exit:
          bh->OnTriggerExit(other);
          break;
      }
    }
    return;
  }
  Collision col;
  col.collider = &other;
  col.rigidbody = other.attachedRigidbody();
  col.gameObject = &other.gameObject();
  // With a body, the transform is that of the body's object, which can differ from the collider's
  // own.
  col.transform = col.rigidbody ? &col.rigidbody->transform() : &other.transform();
  Vector3 vThis = receiverIsA ? e.velocityA : e.velocityB;
  Vector3 vOther = receiverIsA ? e.velocityB : e.velocityA;
  // Velocity of the other side as seen by the receiver. Exit events are not given velocities,
  // contact data or an impulse.
  col.relativeVelocity = vOther - vThis;
  if (e.kind != Kind::Exit) {
    ContactPoint cp;
    cp.point = e.point;
    // The event's normal points from a to b; each receiver gets it pointing from the other
    // collider towards itself. A depth of 0.01 becomes a separation of -0.01.
    cp.normal = receiverIsA ? -e.normal : e.normal;
    cp.separation = -e.depth;
    cp.thisCollider = &receiver;
    cp.otherCollider = &other;
    col.contacts.push_back(cp);
    // The impulse acted on b along the normal and on a against it, so each side sees the one it
    // received.
    col.impulse = receiverIsA ? -e.impulse : e.impulse;
  }
  for (auto& h : targets) {
    Behaviour* bh = h.get();
    if (!bh || bh->pendingDestroy() || other.destroyed()) continue;
    switch (e.kind) {
      case Kind::Enter:
        bh->OnCollisionEnter(col);
        break;
      case Kind::Stay:
        bh->OnCollisionStay(col);
        break;
      case Kind::Exit:
        bh->OnCollisionExit(col);
        break;
    }
  }
}

// ---- queries ----

bool PhysicsWorld::TriggerFlag(QueryTriggerInteraction q) const {
  // An explicit choice overrides the world's setting, and any explicit value other than Collide
  // leaves triggers out.
  return q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                 : q == QueryTriggerInteraction::Collide;
}

RaycastHit PhysicsWorld::ToHit(const CollisionWorld::QueryHit& h) const {
  RaycastHit hit;
  hit.point = h.hit.point;
  hit.normal = h.hit.normal;
  hit.distance = h.hit.distance;
  // The id indexes the arrays directly, which holds because the query and this lookup run back to
  // back with no registration between them.
  hit.collider = colliders_[h.id];
  hit.rigidbody = bodyOf_[h.id];
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &hit.collider->transform();
  return hit;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  // Transforms may have moved since the last step, so each query syncs first and sees the current
  // poses.
  SyncProxies();
  auto h = collision_.Raycast(origin, direction, maxDistance, layerMask, TriggerFlag(triggers));
  if (!h) return std::nullopt;
  return ToHit(*h);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  SyncProxies();
  std::vector<RaycastHit> out;
  for (auto& h :
       collision_.RaycastAll(origin, direction, maxDistance, layerMask, TriggerFlag(triggers)))
    out.push_back(ToHit(h));
  return out;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  SyncProxies();
  auto h = collision_.SphereCast(origin, radius, direction, maxDistance, layerMask,
                                 TriggerFlag(triggers));
  if (!h) return std::nullopt;
  return ToHit(*h);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  SyncProxies();
  // The result holds plain pointers that own nothing; they must not be kept beyond the life of the
  // colliders.
  std::vector<Collider*> out;
  for (auto id : collision_.OverlapSphere(center, radius, layerMask, TriggerFlag(triggers)))
    out.push_back(colliders_[id]);
  return out;
}

std::vector<Collider*> PhysicsWorld::Overlap(const Shape& probe, std::uint32_t layerMask,
                                             QueryTriggerInteraction triggers) {
  SyncProxies();
  std::vector<Collider*> out;
  for (auto id : collision_.OverlapShape(probe, layerMask, TriggerFlag(triggers)))
    out.push_back(colliders_[id]);
  return out;
}

}  // namespace engine
