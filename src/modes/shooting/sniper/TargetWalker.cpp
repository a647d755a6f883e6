/*
 * Works out a target's next position and rotation from plain values, keeping no state; the caller
 * applies the step and picks a new waypoint on arrival.
 */
#include "src/modes/shooting/sniper/TargetWalker.h"

#include <algorithm>

namespace Longsight {

engine::Quaternion TargetWalker::RotateTowards(const engine::Quaternion& from,
                                               const engine::Quaternion& to, float maxDegrees) {
  float angle = engine::Quaternion::Angle(from, to);
  // Equal rotations return here, which keeps the division below away from zero. Otherwise 10
  // degrees allowed out of 40 gives a Slerp fraction of 0.25.
  if (angle <= 0 || maxDegrees >= angle) return to;
  if (maxDegrees <= 0) return from;
  return engine::Quaternion::Slerp(from, to, maxDegrees / angle);
}

WalkStep TargetWalker::Step(const engine::Vector3& position, const engine::Quaternion& rotation,
                            const engine::Vector3& destination, float movementSpeed,
                            float rotationSpeed, float stopDistance, float deltaTime) {
  engine::Vector3 toWaypoint = destination - position;
  // Arrival leaves the target where it is. With a positive stop distance, this also keeps a zero
  // vector from reaching LookRotation.
  if (toWaypoint.magnitude() < stopDistance) return {position, rotation, true};
  engine::Quaternion facing = engine::Quaternion::LookRotation(toWaypoint);
  engine::Quaternion turned = RotateTowards(rotation, facing, rotationSpeed * deltaTime);
  engine::Vector3 moved =
      position + turned * engine::Vector3::forward() * (movementSpeed * deltaTime);
  return {moved, turned, false};
}

std::size_t TargetWalker::PickWaypoint(std::size_t count, engine::Random& random) {
  // Zero is also a valid index, so the caller has to check for an empty list itself.
  if (count == 0) return 0;
  return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
}

}  // namespace Longsight
