#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"

namespace Beatlaw {

// Steers the second hero sideways with the same finger that steers the first: each moved touch
// shifts it by the finger's way across the screen per second, within ±6.
class Controller1 : public engine::Behaviour {
 public:
  static constexpr float kRange = 6;

  float positionX = 0;
  float positionY = 0;
  float speed = 0.5f;
  float dir = -1;
  bool touching = false;

  void Start() override;
  void Update() override;

  // A moved touch from screen x `fromX` to `toX` on a screen `screenWidth` wide in a frame of
  // `dt` seconds; a frame of no time moves nothing.
  void TouchMoved(float fromX, float toX, float screenWidth, float dt);

 private:
  std::optional<engine::Touch> initTouch;
};

}  // namespace Beatlaw
