#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A wanderer of the side view's plane (x = 0): it swims towards a point up to 200 units from its
// parent, never above or below 25, turning at most 500 degrees a second at 4, 5 or 6 units a
// second, and picks a new point when it gets there or reaches the top of its band.
class NPCMovement : public engine::Behaviour {
 public:
  engine::Vector3 destination;
  float stopDistance = 0.1f;
  bool reachedDestination = false;
  float rotationSpeed = 500, movementSpeed = 10, yClampValue = 25;
  unsigned seed = 1;

  void Start() override;
  void Update() override;
  void PickDestination();

  // Turns towards the point by at most maxDegrees and swims forward by `step`.
  static void SwimTowards(engine::Transform& t, const engine::Vector3& to, float maxDegrees,
                          float step);

 private:
  float Next();
  unsigned state_ = 1;
};
