#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// A component with game logic. The frame loop calls its hooks:
//   Awake      when the object is first active (at once for a component added to an active object)
//   OnEnable   after Awake and each time it becomes enabled and active
//   Start      once, before its first Update (in creation order; objects made during Start are
//              started in the same pass, after those made before them)
//   FixedUpdate each fixed step, before the physics step
//   Update, LateUpdate each frame; routines run between the two
//   OnDisable, OnDestroy when it is disabled or deactivated, and when it is destroyed
//   trigger/collision enter, stay and exit after each physics step
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }
  ~Behaviour() override;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;
  // True once Start has run.
  bool started() const { return started_; }
  // Started and isActiveAndEnabled(): what the scene's per-frame passes call.
  bool runsFrameHooks() const { return started_ && isActiveAndEnabled(); }

  RoutineRunner::Id StartCoroutine(Routine routine);
  void StopCoroutine(RoutineRunner::Id id) { routines_.Stop(id); }
  void StopAllCoroutines() { routines_.StopAll(); }
  bool IsCoroutineRunning(RoutineRunner::Id id) const { return routines_.Running(id); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // The hooks that a behaviour's class overrides: a scene runs each per-frame pass only over the
  // behaviours that have it, and contact events go only to behaviours with a trigger or collision
  // handler. Taken from the class when the behaviour is added (GameObject::AddComponent); a hook
  // that cannot be told apart counts as overridden.
  enum Hook : std::uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kContactHook = 8,
  };
  static constexpr std::uint8_t kAllHooks =
      kFixedUpdateHook | kUpdateHook | kLateUpdateHook | kContactHook;
  std::uint8_t hooks() const { return hooks_; }
  template <class T>
  static constexpr std::uint8_t HooksOf() {
    using Plain = void (Behaviour::*)();
    // &T::Update names Behaviour's own member (of that type) only when no class between declares
    // one; a declaration that is not accessible here makes the requirement fail, which counts too.
    std::uint8_t hooks = 0;
    if (!requires {
          { &T::FixedUpdate } -> std::same_as<Plain>;
        })
      hooks |= kFixedUpdateHook;
    if (!requires {
          { &T::Update } -> std::same_as<Plain>;
        })
      hooks |= kUpdateHook;
    if (!requires {
          { &T::LateUpdate } -> std::same_as<Plain>;
        })
      hooks |= kLateUpdateHook;
    using OnTrigger = void (Behaviour::*)(Collider&);
    using OnCollision = void (Behaviour::*)(const Collision&);
    if (!requires {
          { &T::OnTriggerEnter } -> std::same_as<OnTrigger>;
          { &T::OnTriggerStay } -> std::same_as<OnTrigger>;
          { &T::OnTriggerExit } -> std::same_as<OnTrigger>;
          { &T::OnCollisionEnter } -> std::same_as<OnCollision>;
          { &T::OnCollisionStay } -> std::same_as<OnCollision>;
          { &T::OnCollisionExit } -> std::same_as<OnCollision>;
        })
      hooks |= kContactHook;
    return hooks;
  }

 private:
  friend class Scene;
  friend class GameObject;
  void OnAttached() override;
  void OnActiveChanged(bool activeInHierarchy) override;
  void OnComponentDestroyed() override;
  void RunAwakeIfNeeded();
  // Tells the scene that the state its frame passes look at may have changed, or that this
  // behaviour is going (it leaves them whatever its state).
  void NoteRunState();
  void LeaveRunLists();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  std::uint8_t hooks_ = kAllHooks;
  bool inRoutineList_ = false;    // listed among its scene's behaviours with routines
  std::uint8_t listed_ = 0;       // the hooks whose pass list of its scene holds it
  std::uint64_t sceneOrder_ = 0;  // its place in its scene's creation order (0: not registered)
  RoutineRunner routines_;
};

}  // namespace engine
