/*
 * Carries a shark through one leap. Begin fixes the limits and takes control away; Step, called
 * each frame, raises the shark, switches to the fall at the upper limit and gives control back
 * below the lower one.
 */
#include "src/modes/arena/breach/SharkLeap.h"

#include "engine/core/Transform.h"

namespace Reefgulp {

bool SharkLeap::Begin(float y) {
  if (played) return false;
  played = true;
  // A spot touched at height 20 gives a turning point at 32 and a landing below 19.5.
  jumpUpLimit = y + kJumpHeight;
  jumpDownLimit = y - kLandBelow;
  controlActive = false;
  jumping = true;
  // Each fall starts from rest, without the speed gathered in the leap before.
  fallSpeed_ = 0;
  return true;
}

bool SharkLeap::Step(engine::Transform& shark, float zMovement, float joySpeed, float dt) {
  engine::Vector3 p = shark.position();
  // Between 0 and 0.1 the shark neither drifts forward nor back.
  const float drift = zMovement >= 0.1f ? 1.0f : (zMovement <= 0 ? -1.0f : 0.0f);
  if (jumping) {
    p.y += joySpeed * dt;
    p.z += drift * joySpeed * kRiseDrift * dt;
  } else if (falling) {
    if (fall_ == Fall::Gravity) {
      fallSpeed_ += kGravity * dt;
      p.y -= fallSpeed_ * dt;
    } else {
      p.y -= kSinkRate * joySpeed * dt;
    }
    p.z += drift * joySpeed * kFallDrift * dt;
  }
  if (jumping || falling) shark.setPosition(p);
  bool landed = false;
  if (p.y < jumpDownLimit && !jumping) {
    played = false;
    if (!controlActive) {
      controlActive = true;
      falling = false;
      landed = true;
    }
  }
  if (jumping && p.y >= jumpUpLimit) {
    jumping = false;
    falling = true;
  }
  return landed;
}

}  // namespace Reefgulp
