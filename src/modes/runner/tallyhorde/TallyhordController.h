#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

// Sideways steering of the crowd: a finger (or the mouse) dragged across the screen, or the
// keyboard's horizontal axis; the visual leans into the turn. It stops at the finish line.
class TallyhordController : public engine::Behaviour {
 public:
  enum class ControllerTypes { Keyboard = 0, Mobile = 1 };

  ControllerTypes _controllerTypes = ControllerTypes::Mobile;
  engine::Handle<engine::Transform> _playerChild, _playerVisual;
  float _horizontalMovementRange = 2.0f;
  float _horizontalRotationRange = 10.0f;
  float _horizontalRotationDuration = 0.1f;
  float _touchSpeed = 0.06f;
  float _keyboardSpeed = 10.0f;
  float _positionX = 0;
  bool _isTouching = false;
  bool stopController = false;

  void Start() override;
  void Update() override;

  void StopController();
  void HandleMovement();
  void HandleTouchInput();
  void HandleKeyboardInput();
  // One moved touch of dx pixels on a screen `width` pixels wide in a frame of dt seconds.
  void TouchMoved(float dx, float width, float dt);
  // One frame of the keyboard axis (smoothed h, raw value).
  void KeyboardFrame(float h, float raw, float dt);

 private:
  void Lean(float yawDegrees);
};
