/*
 * Moves its object forward each frame while the run is on, at a speed that events replace. Start
 * subscribes to the creature's gate, boost and end events and to the manager's warning. Each
 * setter overwrites _defaultspeed, so the latest event wins and nothing returns to an earlier
 * speed by itself.
 */
#include "src/modes/runner/crestshift/QXGoForward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXGameManager.h"

namespace Quakestride {

void QXGoForward::Start() {
  // A _col assigned beforehand is kept; otherwise the rules are searched for below this object.
  if (!_col)
    if (auto* rules = gameObject().GetComponentInChildren<QXCollsion>(true))
      _col = rules->handle<QXCollsion>();
  auto self = handle<QXGoForward>();
  if (QXCollsion* col = _col.get()) {
    fishListener_ = col->OnFishGateCollsion.AddListener([self] {
      if (self) self->FishSpeed();
    });
    flyListener_ = col->OnFlyGateCollsion.AddListener([self] {
      if (self) self->FlySpeed();
    });
    boostListener_ = col->OnSpeedBoost.AddListener([self] {
      if (self) self->BoostSpeed();
    });
    eolListener_ = col->OnEolEvent.AddListener([self] {
      if (self) self->EolSpeed();
    });
  }
  if (QXGameManager* manager = QXGameManager::Instance())
    warningListener_ = manager->OnWarningEvent.AddListener([self] {
      if (self) self->DecreseSpeed();
    });
}

void QXGoForward::OnDestroy() {
  if (QXCollsion* col = _col.get()) {
    col->OnFishGateCollsion.RemoveListener(fishListener_);
    col->OnFlyGateCollsion.RemoveListener(flyListener_);
    col->OnSpeedBoost.RemoveListener(boostListener_);
    col->OnEolEvent.RemoveListener(eolListener_);
  }
  if (QXGameManager* manager = QXGameManager::Instance())
    manager->OnWarningEvent.RemoveListener(warningListener_);
}

void QXGoForward::Update() {
  QXGameManager* manager = QXGameManager::Instance();
  // Nothing moves before StartIt or after a failure. A win does not set GameOver, so it does not
  // stop the movement here.
  if (!manager || !manager->StartGame || manager->GameOver) return;
  const float step = engine::Process::Current().clock().deltaTime() * _defaultspeed;
  // Directions follow the object's own rotation. At speed 9 a frame of 0.02 s moves it 0.18 units.
  const engine::Vector3 along = GoUp ? transform().up() : transform().forward();
  transform().setPosition(transform().position() + along * step);
}

}  // namespace Quakestride
