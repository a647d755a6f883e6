#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class Behaviour;
class Collider;
class FrameLoop;
class GameObject;
class Object;
class Rigidbody;
class Transform;

// The run's collision layer over the collider and rigid-body components. Held by the process
// (`PhysicsWorld::Current()`), stepped once per fixed step after FixedUpdate.
//
// One step: dynamic bodies move (gravity, drag, forces, MovePosition), kinematic bodies take their
// MovePosition/MoveRotation; every collider's shape is read from its transform; overlapping pairs
// are found (sort and sweep, then the exact shape test); solid contacts push dynamic bodies out;
// enter/stay/exit events are queued and then delivered, after the step, from that snapshot.
//
// Event rules:
//  - A trigger pair (either collider a trigger) gives OnTriggerEnter/Stay/Exit when at least one of
//    the two has a rigid body, kinematic or not.
//  - A solid pair gives OnCollisionEnter/Stay/Exit when at least one has a dynamic (non-kinematic)
//    rigid body; with kinematicContactEvents() also for kinematic against static or kinematic.
//  - Colliders of one rigid body never pair; nor do ignored layers or ignored collider pairs.
//  - Each side receives, on every behaviour of its collider's object (and of its rigid body's
//    object when that is another object, also behaviours that are disabled): Enter once, then Stay
//    on each later step while the pair touches, then Exit once. Stay needs one step after Enter.
//  - A side whose collider is disabled, deactivated or destroyed receives nothing more. When that
//    happens while touching, the other side receives its Exit (with the leaving collider as
//    `other`) after the next physics step or at the end of the frame's late phase, whichever comes
//    first; this covers Destroy() called anywhere up to the late phase. Only an object released
//    without passing through either point (a scene unload, a destroy requested after the late
//    phase) ends its contacts silently.
//  - An Enter is not delivered when either collider stopped being usable earlier in the same
//    delivery (e.g. the first handler destroyed it); that side then gets no Stay or Exit either.
class PhysicsWorld {
 public:
  // How an unregistering collider ends its contacts.
  enum class Leave { WithExit, Silently };

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current run's world, hooked into its frame loop on first use.
  static PhysicsWorld& Current();
  void AttachTo(FrameLoop& loop);

  // One fixed step of dt seconds, then delivery of its events.
  void Step(float dt);
  // Ends the contacts of colliders marked for destroy and delivers queued exits (late phase).
  void FlushLeaving();

  // Settings.
  Vector3 gravity() const { return gravity_; }
  void setGravity(const Vector3& g) { gravity_ = g; }
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  bool kinematicContactEvents() const { return kinematicContactEvents_; }
  void setKinematicContactEvents(bool on) { kinematicContactEvents_ = on; }

  // Layers 0..31.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  const std::string& LayerName(int layer) const;
  void SetLayerName(int layer, std::string name);
  int NameToLayer(const std::string& name) const;

  // Pairs of colliders that never touch (kept while either is disabled; forgotten on destroy).
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  void ForgetIgnoredPairs(const Collider& c);

  // Queries over the enabled colliders of active objects, at their transforms' current poses.
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance, std::uint32_t layerMask,
                                    QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance, std::uint32_t layerMask,
                                     QueryTriggerInteraction triggers);
  std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius,
                                       const Vector3& direction, float maxDistance,
                                       std::uint32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
  // Colliders overlapping a probe shape (a box, capsule or sphere placed in the world).
  std::vector<Collider*> Overlap(const Shape& probe, std::uint32_t layerMask,
                                 QueryTriggerInteraction triggers);

  // Registration (called by the components).
  void Register(Collider& c);
  void Unregister(Collider& c, Leave how);
  void Register(Rigidbody& b);
  void Unregister(Rigidbody& b);

  // Counts a change of a setting that the proxies keep besides the shape and the pose (a
  // collider's trigger flag or shape setting, a body's detectCollisions); called by the setters.
  void NoteSettingChange() { ++settingChanges_; }

  std::size_t colliderCount() const { return collision_.size(); }
  std::size_t touchingPairCount() const { return pairs_.size(); }
  CollisionWorld& collisionWorld() { return collision_; }

 private:
  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  // One side of a pair as the queue keeps it: owning references, so that a side released while
  // its event waits can still be checked safely.
  struct Side {
    std::shared_ptr<Collider> collider;
    std::shared_ptr<Object> object;
  };
  struct Pair {
    Side a, b;
    bool trigger = false;
    bool enteredA = false;
    bool enteredB = false;
    std::uint64_t lastStep = 0;
  };
  struct Event {
    Kind kind = Kind::Enter;
    bool trigger = false;
    std::uint64_t key = 0;
    Side a, b;
    bool toA = true;  // exits: the sides that had their Enter
    bool toB = true;
    Vector3 normal;  // from a towards b
    Vector3 point;
    float depth = 0;
    Vector3 velocityA, velocityB;
    Vector3 impulse;  // applied to b along normal
  };
  struct Touch {
    std::uint64_t key = 0;
    CollisionWorld::ProxyId a = 0, b = 0;
    bool trigger = false;
    narrowphase::ShapeContact contact;
    Vector3 impulse;
  };

  static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
  }
  static Side SideOf(Collider& c);
  static Event MakeEvent(Kind kind, const Pair& p, std::uint64_t key);
  static bool Usable(const Collider& c);
  static bool InMemory(const Side& s);
  bool IgnoredPair(const Collider& a, const Collider& b) const;

  void PruneDestroyed();
  void SyncProxies();
  // Everything of every proxy: its body, flags, shape settings and pose.
  void SyncAll();
  void SyncOne(CollisionWorld::ProxyId id);
  // The poses alone, when no layer or setting changed since the last SyncAll; bodiesMarked when
  // a hierarchy change or a destroy mark came since the last sync.
  void SyncPoses(bool bodiesMarked);
  void ReadShape(CollisionWorld::ProxyId id);
  void Integrate(float dt);
  void Resolve(Touch& touch, Rigidbody* ba, Rigidbody* bb);
  void UpdatePairs(const std::vector<Touch>& touches);
  void Dispatch();
  void Deliver(Event& e);
  void DeliverTo(Collider& receiver, Collider& other, const Event& e, bool receiverIsA);
  RaycastHit ToHit(const CollisionWorld::QueryHit& h) const;
  bool TriggerFlag(QueryTriggerInteraction q) const;

  CollisionWorld collision_;
  std::vector<Collider*> colliders_;  // by proxy id; null for free slots
  std::vector<Rigidbody*> bodyOf_;    // by proxy id: the attached body at the last sync
  // By proxy id, in one array so that a step where only poses changed reads, per collider, this
  // and its transform alone: the transform, its lineage (the parents, which give the body) and
  // world version, the collider's shape version the proxy's shape was read at, and a sphere's
  // settings as read then.
  struct Synced {
    const Transform* transform = nullptr;
    std::uint64_t lineage = 0;
    std::uint64_t pose = 0;
    std::uint64_t shape = 0;
    Vector3 center;
    float radius = 0;
    bool sphere = false;
  };
  std::vector<Synced> synced_;
  // What can change a proxy's body or flags: the run's hierarchy changes (parents, bodies added
  // or released), destroy marks (a body skipped from then), layer changes and setting changes.
  // The counts at the last sync; `known` false when there was none or no run is going.
  struct Epochs {
    bool known = false;
    std::uint64_t hierarchy = 0;
    std::uint64_t destroyMarks = 0;
    std::uint64_t layers = 0;
    std::uint64_t settings = 0;
  };
  Epochs CurrentEpochs() const;
  Epochs syncedAt_;
  std::uint64_t settingChanges_ = 0;
  std::vector<Rigidbody*> bodies_;
  std::vector<const Transform*> bodyTransforms_;  // of bodies_, in the same order
  std::unordered_map<std::uint64_t, Pair> pairs_;
  std::vector<Event> queue_;
  // Working lists kept for their buffers: the step's touches and events, the batch being
  // delivered, the bodies being moved and DeliverTo's receivers.
  std::vector<Touch> touches_;
  std::vector<Event> stepEvents_;
  std::vector<Event> batch_;
  std::vector<Rigidbody*> integrating_;
  std::vector<const Transform*> integratingTransforms_;
  std::vector<Handle<Behaviour>> targets_;
  std::set<std::pair<std::int64_t, std::int64_t>> ignoredPairs_;
  std::array<std::string, CollisionWorld::kLayerCount> layerNames_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  bool kinematicContactEvents_ = false;
  bool dispatching_ = false;
  // Process::destroyMarks() at the last look for colliders marked for destroy, and whether a
  // marked one was registered since.
  std::uint64_t prunedAtMarks_ = ~0ull;
  bool pruneAgain_ = false;
  std::uint64_t step_ = 0;
  FrameLoop* loop_ = nullptr;
  int physicsSystem_ = 0;
  int lateSystem_ = 0;
};

}  // namespace engine
