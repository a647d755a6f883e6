#pragma once

namespace engine {
class Transform;
}

namespace Reefgulp {

// The leap out of the water at a "Jump" spot, as both rounds' sharks make it: up to 12 above the
// spot at the steering speed, drifting along z the way the joystick last pointed (a quarter of the
// speed going up, a fifth coming down), and back under the water, where steering returns half a
// unit below the spot. The evolution shark falls under gravity, the survival shark sinks at a
// steady 0.375 of its steering speed. One leap per visit to the surface: `played` clears only
// below the landing height.
class SharkLeap {
 public:
  static constexpr float kJumpHeight = 12, kLandBelow = 0.5f;
  static constexpr float kRiseDrift = 0.25f, kFallDrift = 0.2f, kSinkRate = 0.375f;
  static constexpr float kGravity = 9.81f;
  enum class Fall { Gravity, Steady };

  explicit SharkLeap(Fall fall) : fall_(fall) {}

  bool controlActive = true, jumping = false, falling = false, played = false;
  float jumpUpLimit = 42, jumpDownLimit = 27;

  // A "Jump" spot touched at height y: true when a leap starts (not while one is played).
  bool Begin(float y);
  // One frame of the leap: moves the shark while it rises or falls and gives control back below
  // the landing height. Returns true in the frame control comes back.
  bool Step(engine::Transform& shark, float zMovement, float joySpeed, float dt);
  bool inAir() const { return jumping || falling; }

 private:
  Fall fall_;
  float fallSpeed_ = 0;
};

}  // namespace Reefgulp
