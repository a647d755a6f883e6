#include "src/modes/arena/breach/wanderers/MovementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"

namespace Reefgulp {

void MovementController::Start() {
  currentPos = transform().position();
}

void MovementController::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  // Along the world's axes: the turn at each end is the look, the reversed direction the way.
  transform().Translate(direction * (speed * dt), true);
  const float z = transform().position().z;
  // One turn per end: the heading is reversed only while it still points outwards.
  const float heading = direction.z;
  if (z <= -destination && heading < 0) {
    direction = direction * -1.0f;
    engine::DORotate(transform(), {0, 0, 0}, kTurnSeconds);
  } else if (z >= destination && heading > 0) {
    direction = direction * -1.0f;
    engine::DORotate(transform(), {0, 180, 0}, kTurnSeconds);
  }
}

}  // namespace Reefgulp
