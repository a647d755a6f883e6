/*
 * Turns finger movement into a sideways shift of its own transform. Update keeps the last touch
 * seen and hands each move, as a pair of screen positions, to TouchMoved, which scales, clamps and
 * applies it.
 */
#include "src/modes/runner/hatchswitch/Controller1.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Clock.h"

namespace Beatlaw {

void Controller1::Start() {
  positionX = transform().localPosition().x;
  positionY = transform().localPosition().y;
  speed = 0.65f;
}

void Controller1::Update() {
  auto& process = engine::Process::Current();
  const auto& input = process.Get<engine::Input>();
  const float width = process.Get<engine::Screen>().width();
  const float dt = process.clock().deltaTime();
  for (const engine::Touch& touch : input.touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (!touching) {
          touching = true;
          initTouch = touch;
        }
        break;
      case engine::TouchPhase::Moved:
        if (initTouch) TouchMoved(initTouch->position.x, touch.position.x, width, dt);
        // Each move is measured from the previous one, not from where the finger went down.
        initTouch = touch;
        break;
      case engine::TouchPhase::Ended:
        initTouch.reset();
        touching = false;
        break;
      default:
        break;
    }
  }
}

void Controller1::TouchMoved(float fromX, float toX, float screenWidth, float dt) {
  if (dt <= 0 || screenWidth <= 0) return;
  // A finger going from 500 to 510 on a 1000 wide screen in 0.02 seconds gives -0.5; with dir -1
  // and speed 0.65 positionX falls by 0.325. It is written to local z, which points left, so the
  // hero goes right.
  positionX -= dir * speed * ((fromX - toX) / screenWidth / dt);
  positionX = std::clamp(positionX, -kRange, kRange);
  transform().setLocalPosition({0, positionY, positionX});
}

}  // namespace Beatlaw
