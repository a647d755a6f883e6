#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
  Force,           // mass * distance / s^2, applied over the next step
  Acceleration,    // distance / s^2, applied over the next step, mass ignored
  Impulse,         // mass * distance / s, at once
  VelocityChange,  // distance / s, at once, mass ignored
};

}  // namespace engine
