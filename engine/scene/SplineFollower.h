#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/SplinePath.h"

namespace engine {

// Moves its object along a spline path at a follow speed (units of length per second of game
// time), facing the way the path runs. Stopping keeps the object where it is; reaching the end
// stops it and tells the end listeners once.
class SplineFollower : public Behaviour {
 public:
  std::shared_ptr<const SplinePath> spline;
  float followSpeed = 0;
  // Where the object stands on the path, from its start.
  float distance = 0;
  bool follow = true;
  std::vector<std::function<void()>> onEndReached;

  void Stop() { follow = false; }
  // Puts the object at its place on the path now.
  void Place();
  void Update() override;
};

}  // namespace engine
