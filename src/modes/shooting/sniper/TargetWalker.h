#pragma once

#include <cstddef>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Longsight {

// Where a walking Sniper target is after one frame.
struct WalkStep {
  engine::Vector3 position;
  engine::Quaternion rotation;
  bool reachedDestination = false;  // within the stop distance: time for the next waypoint
};

// How a Sniper target walks between waypoints: it turns towards its waypoint by at most its turning
// speed times the frame time, then moves forward at its walking speed.
class TargetWalker {
 public:
  static WalkStep Step(const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& destination, float movementSpeed, float rotationSpeed,
                       float stopDistance, float deltaTime);
  // `from` turned towards `to` by at most maxDegrees.
  static engine::Quaternion RotateTowards(const engine::Quaternion& from,
                                          const engine::Quaternion& to, float maxDegrees);
  // The next waypoint: any of the `count`, repeats allowed (0 when there is none).
  static std::size_t PickWaypoint(std::size_t count, engine::Random& random);
};

}  // namespace Longsight
