/*
 * Turns touch or keyboard input into a sideways position for one child and a short yaw tween for
 * the visual. Update steers only while stopController is true: Start sets it, and the hub's
 * OnEolTrigger clears it through StopController. Both input paths clamp to the same range and
 * share _positionX, so a drag carries on from where the keyboard left the child.
 */
#include "src/modes/runner/tallyhorde/TallyhordController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"

void TallyhordController::Start() {
  stopController = true;
  if (GameMangerCount* hub = GameMangerCount::Instance())
    hub->OnEolTrigger.AddListener([self = handle<TallyhordController>()] {
      if (TallyhordController* c = self.get()) c->StopController();
    });
}

void TallyhordController::Update() {
  if (stopController) HandleMovement();
}

void TallyhordController::HandleMovement() {
  if (_controllerTypes == ControllerTypes::Mobile)
    HandleTouchInput();
  else
    HandleKeyboardInput();
}

// Besides ending the steering, this glides the first child back to the middle within a second.
void TallyhordController::StopController() {
  stopController = false;
  if (transform().childCount() > 0) engine::DOLocalMoveX(*transform().GetChild(0), 0, 1.0f);
}

void TallyhordController::HandleTouchInput() {
  auto& process = engine::Process::Current();
  const auto& input = process.Get<engine::Input>();
  const float width = static_cast<float>(process.Get<engine::Screen>().width());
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
        Lean(0);
        break;
      case engine::TouchPhase::Ended:
        _isTouching = false;
        Lean(0);
        break;
      case engine::TouchPhase::Canceled:
        break;
    }
  }
}

// Speed counts here, not distance alone: 10 pixels on a 1000 pixel screen in 0.02 seconds is half
// a screen a second, which times 0.06 moves the child by 0.03. Dividing by the width makes the
// same gesture act alike on different screens.
void TallyhordController::TouchMoved(float dx, float width, float dt) {
  if (dx == 0) {
    Lean(0);  // a touch that did not move is a resting one
    return;
  }
  // A frame of no time (the game paused) moves nothing rather than dividing by zero.
  if (dt > 0 && width > 0) {
    _positionX = std::clamp(_positionX + _touchSpeed * (dx / width / dt), -_horizontalMovementRange,
                            _horizontalMovementRange);
    if (engine::Transform* child = _playerChild.get()) {
      engine::Vector3 local = child->localPosition();
      local.x = _positionX;
      child->setLocalPosition(local);
    }
  }
  // Moves of two pixels or less leave the current lean alone, so a trembling finger does not make
  // the visual flicker.
  if (dx > 2)
    Lean(-_horizontalRotationRange);
  else if (dx < -2)
    Lean(_horizontalRotationRange);
}

void TallyhordController::HandleKeyboardInput() {
  auto& process = engine::Process::Current();
  const auto& input = process.Get<engine::Input>();
  KeyboardFrame(input.GetAxis("Horizontal"), input.GetAxisRaw("Horizontal"),
                process.clock().deltaTime());
}

// At full axis, a frame of 0.02 seconds moves the child 0.2 units. The smoothed value drives the
// movement, while the raw one sets the lean, so the lean reacts as soon as the key changes.
void TallyhordController::KeyboardFrame(float h, float raw, float dt) {
  engine::Transform* child = _playerChild.get();
  if (!child) return;
  engine::Vector3 local = child->localPosition();
  local.x = std::clamp(local.x - h * dt * _keyboardSpeed, -_horizontalMovementRange,
                       _horizontalMovementRange);
  child->setLocalPosition(local);
  _positionX = local.x;
  if (raw > 0.1f)
    Lean(_horizontalRotationRange);
  else if (raw < -0.1f)
    Lean(-_horizontalRotationRange);
  else if (raw == 0)
    Lean(0);
}

// The angle is absolute, so 0 brings the visual upright from either side.
void TallyhordController::Lean(float yawDegrees) {
  if (engine::Transform* visual = _playerVisual.get())
    engine::DOLocalRotate(*visual, {0, yawDegrees, 0}, _horizontalRotationDuration);
}
