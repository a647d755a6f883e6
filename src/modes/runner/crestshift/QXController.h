#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quakestride {

enum class QXControllerTypes { Keyboard = 0, Mobile = 1 };

// Sideways steering of the transform runner's creature: a drag moves it across the road within
// the range and tilts its look towards the move; the keys do the same. Off once the level fails.
class QXController : public engine::Behaviour {
 public:
  QXControllerTypes _controllerTypes = QXControllerTypes::Mobile;
  engine::Handle<engine::Transform> _playerChild, _playerVisual;
  float _horizontalMovementRange = 2;
  float _horizontalRotationRange = 10;
  float _horizontalRotationDuration = 0.1f;
  float _touchSpeed = 0.06f;
  float _keyboardSpeed = 10;
  float _positionX = 0;
  bool _isTouching = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Disable() { setEnabled(false); }

  // One moved touch of `dx` pixels on a screen `width` wide, over a frame of `dt` seconds (a frame
  // of no time moves nothing).
  void TouchMoved(float dx, float width, float dt);

 private:
  void Keys(float dt);
  void Turn(float yDegrees);
  int failListener_ = 0;
};

}  // namespace Quakestride
