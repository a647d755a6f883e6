#pragma once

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
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;
  // True once Start has run.
  bool started() const { return started_; }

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

 private:
  friend class Scene;
  friend class GameObject;
  void OnAttached() override;
  void OnActiveChanged(bool activeInHierarchy) override;
  void OnComponentDestroyed() override;
  void RunAwakeIfNeeded();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  RoutineRunner routines_;
};

}  // namespace engine
