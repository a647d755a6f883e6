#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Reefgulp {

// A pointer by the shark that turns towards the nearest goal ("Finrise") less than 50 units away
// and hides with none in reach; a goal come within 6 units is reached and never pointed at again.
class DistanceCompare : public engine::Behaviour {
 public:
  static constexpr float kReached = 6, kInReach = 50;

  std::vector<engine::Handle<engine::GameObject>> CloseTarget;  // the goals not reached yet
  engine::Handle<engine::GameObject> closestTarget;
  float currentDistance = 0, closestDistance = 0;
  engine::Handle<engine::GameObject> s;  // the pointer shown (the first child)

  void Start() override;
  void Update() override;
  engine::GameObject* GetNearestTarget();
};

}  // namespace Reefgulp
