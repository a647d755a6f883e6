#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}  // namespace engine

// The helper submarine a rewarded ad calls in: 1 s after the ad it starts the chase, 3 s later it
// crosses above the enemy and drops a mine that blows the enemy apart, and 4 s after that the
// chase is won.
class PlayerHelper : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> helperSubmarine;
  engine::Handle<engine::GameObject> mine, bot;
  engine::Handle<engine::Transform> botSubmarine;

  void Attack();
  engine::Routine EnumAttack();
  engine::Routine ExplodeBot();
};
