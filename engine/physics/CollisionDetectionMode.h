#pragma once

namespace engine {

// Accepted for the game's set-up calls; the collision layer always tests the poses at each fixed
// step (discrete), which is enough for the speeds of these modes.
enum class CollisionDetectionMode {
  Discrete,
  Continuous,
  ContinuousDynamic,
  ContinuousSpeculative
};

}  // namespace engine
