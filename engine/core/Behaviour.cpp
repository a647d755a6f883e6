/*
 * Drives the Awake, OnEnable, OnDisable and OnDestroy hooks from changes of activity, enabling and
 * destruction. Two flags record whether Awake has run and whether OnEnable is still unanswered, so
 * OnEnable and OnDisable alternate whichever path triggers them. Each flag is changed before its
 * hook is called, because a hook may change the same state and re-enter this code.
 */
#include "engine/core/Behaviour.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Behaviour::~Behaviour() {
  LeaveRunLists();
}

void Behaviour::NoteRunState() {
  if (!started_) return;  // joins at its Start
  if (Scene* scene = gameObject().scene()) scene->NoteRunState(*this);
}

void Behaviour::LeaveRunLists() {
  if (listed_ == 0) return;
  if (Scene* scene = gameObject().scene()) scene->Unlist(*this);
}

void Behaviour::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  NoteRunState();
  // Until it is awake and active only the flag is kept; OnActiveChanged calls OnEnable later.
  if (!awoken_ || !gameObject().activeInHierarchy()) return;
  if (e && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !pendingDestroy() && gameObject().activeInHierarchy();
}

RoutineRunner::Id Behaviour::StartCoroutine(Routine routine) {
  // Only activity counts here, not enabled(): disabling leaves routines in place, deactivating
  // stops them.
  if (pendingDestroy() || !gameObject().activeInHierarchy()) {
    spdlog::warn("routine not started: '{}' is inactive", name());
    return 0;
  }
  const RoutineRunner::Id id = routines_.Start(std::move(routine));
  // The scene is told only if the runner still holds a routine after Start.
  if (!routines_.empty())
    if (Scene* scene = gameObject().scene()) scene->NoteRoutineStarted(*this);
  return id;
}

void Behaviour::OnAttached() {
  Scene* scene = gameObject().scene();
  if (!scene) return;
  scene->RegisterBehaviour(*this);
  if (scene->building()) {
    scene->DeferAwake(*this);
    return;
  }
  if (gameObject().activeInHierarchy()) OnActiveChanged(true);
}

void Behaviour::RunAwakeIfNeeded() {
  if (awoken_) return;
  awoken_ = true;
  // This call comes before those for behaviours that Awake itself wakes.
  if (Scene* scene = gameObject().scene()) scene->QueueStart(*this);
  Awake();
}

void Behaviour::OnActiveChanged(bool active) {
  NoteRunState();
  if (active) {
    if (gameObject().scene() && gameObject().scene()->building()) return;  // woken after the build
    RunAwakeIfNeeded();
    // Tested after Awake because Awake may have disabled, deactivated or destroyed this.
    if (enabled_ && !enabledCalled_ && !pendingDestroy() && gameObject().activeInHierarchy()) {
      enabledCalled_ = true;
      OnEnable();
    }
  } else {
    routines_.StopAll();
    if (enabledCalled_) {
      enabledCalled_ = false;
      OnDisable();
    }
  }
}

void Behaviour::OnComponentDestroyed() {
  LeaveRunLists();
  routines_.StopAll();
  if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
  // One that never woke gets no OnDestroy.
  if (awoken_) OnDestroy();
}

}  // namespace engine
