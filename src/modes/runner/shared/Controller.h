#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quakestride {

// Steers the runner's creature across the road: a horizontal drag (or the arrow keys) shifts a
// child sideways within a range and tilts the model towards the drag.
class Controller : public engine::Behaviour {
 public:
  enum class ControllerTypess { Keyboard = 0, Mobile = 1 };
  static constexpr float kRange = 7;

  ControllerTypess _controllerTypes = ControllerTypess::Mobile;
  engine::Handle<engine::Transform> _playerChild;
  engine::Handle<engine::Transform> _playerVisual;
  float _horizontalMovementRange = 2;
  float _horizontalRotationRange = 10;
  float _horizontalRotationDuration = 0.1f;
  float _touchSpeed = 0.06f;
  float _keyboardSpeed = 10;
  float _positionX = 0;
  bool _isTouching = false;

  void Awake() override { _positionX = 0; }
  void Start() override { _horizontalMovementRange = kRange; }
  void Update() override;

  // One moved touch of `dx` screen units in a frame of `dt` seconds on a screen `screenWidth`
  // wide; a frame of no time shifts nothing.
  void TouchMoved(float dx, float screenWidth, float dt);
  // One keyboard frame: smoothed axis `h` for the shift, raw axis `raw` for the tilt.
  void KeyboardFrame(float h, float raw, float dt);

 private:
  void Tilt(float yDegrees);
  void HandleTouches();
};

}  // namespace Quakestride
