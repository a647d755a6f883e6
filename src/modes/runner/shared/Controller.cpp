/*
 * Turns input into a sideways shift of one transform's local z and a yaw tween on another. Update
 * picks touch or keyboard by _controllerTypes. The touch road keeps its place in _positionX and
 * writes it to the child, while the keyboard road reads the child's current z back and moves on
 * from there.
 */
#include "src/modes/runner/shared/Controller.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"

namespace Quakestride {

void Controller::Update() {
  if (_controllerTypes == ControllerTypess::Mobile) {
    HandleTouches();
    return;
  }
  const auto& input = engine::Process::Current().Get<engine::Input>();
  const float h = input.GetAxis("Horizontal");
  KeyboardFrame(h, h, engine::Process::Current().clock().deltaTime());
}

void Controller::HandleTouches() {
  auto& process = engine::Process::Current();
  const auto& input = process.Get<engine::Input>();
  const float width = process.Get<engine::Screen>().width();
  const float dt = process.clock().deltaTime();
  for (const engine::Touch& touch : input.touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        _isTouching = true;
        break;
      case engine::TouchPhase::Moved:
        TouchMoved(touch.deltaPosition.x, width, dt);
        break;
      case engine::TouchPhase::Stationary:
        // A finger held still sends the model back to facing straight ahead, while the sideways
        // place reached so far is kept.
        Tilt(0);
        break;
      case engine::TouchPhase::Ended:
        _isTouching = false;
        Tilt(0);
        break;
      case engine::TouchPhase::Canceled:
        break;
    }
  }
}

void Controller::TouchMoved(float dx, float screenWidth, float dt) {
  // Guards both divisions below. The tilt further down needs neither value, so it still follows dx
  // when the shift is skipped.
  if (dt > 0 && screenWidth > 0) {
    // The shift goes by drag speed in screen widths per second: dx 54 on a screen 1080 wide in
    // 0.02 s is 2.5, times 0.06 gives 0.15, so z drops by 0.15. A drag to the right lowers z.
    _positionX = std::clamp(_positionX - _touchSpeed * (dx / screenWidth / dt),
                            -_horizontalMovementRange, _horizontalMovementRange);
    if (_playerChild) {
      engine::Vector3 local = _playerChild->localPosition();
      local.z = _positionX;
      _playerChild->setLocalPosition(local);
    }
  }
  // A movement of at most 2 units either way, but not 0, starts no new tween, so small jitter
  // leaves the tilt as it is.
  if (dx < -2)
    Tilt(-_horizontalRotationRange);
  else if (dx > 2)
    Tilt(_horizontalRotationRange);
  else if (dx == 0)
    Tilt(0);
}

void Controller::KeyboardFrame(float h, float raw, float dt) {
  if (!_playerChild) return;
  engine::Vector3 local = _playerChild->localPosition();
  // With h at 1, a frame of 0.02 s and speed 10, z falls by 0.2 before the clamp.
  local.z = std::clamp(local.z - h * dt * _keyboardSpeed, -_horizontalMovementRange,
                       _horizontalMovementRange);
  _playerChild->setLocalPosition(local);
  if (raw > 0.1f)
    Tilt(_horizontalRotationRange);
  else if (raw < -0.1f)
    Tilt(-_horizontalRotationRange);
  else if (raw == 0)
    Tilt(0);
}

void Controller::Tilt(float yDegrees) {
  if (!_playerVisual) return;
  engine::DOLocalRotate(*_playerVisual, {0, yDegrees, 0}, _horizontalRotationDuration);
}

}  // namespace Quakestride
