#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A demo camera that orbits a target with the mouse (a drag): yaw and pitch follow the pointer's
// axes, pitch kept between yMinLimit and yMaxLimit, and the camera stands distance behind the
// target.
class MouseOrbitDemo : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> target;
  float distance = 8;
  float xSpeed = 250;
  float ySpeed = 120;
  float yMinLimit = -90;
  float yMaxLimit = 90;

  void Start() override;
  void LateUpdate() override;

  // The angle wrapped by +-360 once, then clamped to min..max.
  static float ClampAngle(float angle, float min, float max);

 private:
  float x_ = 0;
  float y_ = 0;
};
