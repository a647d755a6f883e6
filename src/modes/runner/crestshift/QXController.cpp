/*
 * Steers the creature sideways every frame, from the horizontal key axis or from the frame's
 * touches depending on _controllerTypes, and tilts its look towards the move. Both ways write the
 * local z of _playerChild, clamped to the movement range, while Turn tweens the rotation of
 * _playerVisual. A listener added in Start disables the component when the level fails, and
 * OnDestroy removes it again.
 */
#include "src/modes/runner/crestshift/QXController.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXGameManager.h"

namespace Quakestride {

void QXController::Start() {
  if (QXGameManager* manager = QXGameManager::Instance())
    failListener_ = manager->OnLevelFailEvent.AddListener([self = handle<QXController>()] {
      if (self) self->Disable();
    });
}

void QXController::OnDestroy() {
  if (QXGameManager* manager = QXGameManager::Instance())
    manager->OnLevelFailEvent.RemoveListener(failListener_);
}

void QXController::Update() {
  auto& process = engine::Process::Current();
  const float dt = process.clock().deltaTime();
  if (_controllerTypes == QXControllerTypes::Keyboard) {
    Keys(dt);
    return;
  }
  const float width = process.Get<engine::Screen>().width();
  for (const engine::Touch& touch : process.Get<engine::Input>().touches()) {
    if (touch.phase == engine::TouchPhase::Began) _isTouching = true;
    if (touch.phase == engine::TouchPhase::Moved) TouchMoved(touch.deltaPosition.x, width, dt);
    if (touch.phase == engine::TouchPhase::Ended) {
      _isTouching = false;
      Turn(0);
    }
  }
}

void QXController::TouchMoved(float dx, float width, float dt) {
  if (dt > 0 && width > 0 && _playerChild) {
    // The drag is taken as a share of the screen per second, so it does not depend on the
    // resolution: 54 px on a 1080 px wide screen in 0.02 s is 0.05 / 0.02 = 2.5, which at a touch
    // speed of 0.06 lowers z by 0.15.
    _positionX = std::clamp(_positionX - _touchSpeed * (dx / width / dt), -_horizontalMovementRange,
                            _horizontalMovementRange);
    engine::Vector3 local = _playerChild->localPosition();
    local.z = _positionX;
    _playerChild->setLocalPosition(local);
  }
  if (dx < -2) Turn(-_horizontalRotationRange);
  if (dx > 2) Turn(_horizontalRotationRange);
  // A move of up to 2 pixels either way, other than 0, matches none of the three tests and keeps
  // the last tilt, so a slight jitter does not flip it.
  if (dx == 0) Turn(0);
}

void QXController::Keys(float dt) {
  if (!_playerChild) return;
  const auto& input = engine::Process::Current().Get<engine::Input>();
  const float h = input.GetAxis("Horizontal");
  const float raw = input.GetAxisRaw("Horizontal");
  engine::Vector3 local = _playerChild->localPosition();
  local.z = std::clamp(local.z - h * dt * _keyboardSpeed, -_horizontalMovementRange,
                       _horizontalMovementRange);
  _playerChild->setLocalPosition(local);
  if (raw > 0.1f) Turn(_horizontalRotationRange);
  if (raw < -0.1f) Turn(-_horizontalRotationRange);
  if (raw == 0) Turn(0);
}

void QXController::Turn(float yDegrees) {
  if (_playerVisual)
    engine::DOLocalRotate(*_playerVisual, {0, yDegrees, 0}, _horizontalRotationDuration);
}

}  // namespace Quakestride
