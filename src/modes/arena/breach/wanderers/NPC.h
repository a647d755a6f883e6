#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Maulfin2 {

// A small fish that wanders on its own: it swims to a random point of its sphere (radius 40
// about `centre`), turning at most 50 degrees a second, and picks the next one when it is within
// a unit of it. Switched off when `isSmallFishEnabled` is clear. Its draws come from its own
// source: a wanderer never changes the round's draws.
class NPC : public engine::Behaviour {
 public:
  engine::Vector3 destination;
  engine::Vector3 centre{0, 0, 50};
  float stopDistance = 1;
  bool reachedDestination = false;
  float rotationSpeed = 50, movementSpeed = 3, radius = 40;
  bool isSmallFishEnabled = true;
  unsigned seed = 1;

  void Start() override;
  void Update() override;

 private:
  void PickDestination();
  unsigned state_ = 1;
  float Next();  // in [0, 1)
};

}  // namespace Maulfin2
