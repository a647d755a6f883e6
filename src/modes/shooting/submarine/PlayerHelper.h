#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace Longsight {
class Mine;
}  // namespace Longsight

// The helper submarine a rewarded ad calls in: 1 s after the ad it starts the chase, 3 s later it
// crosses above the enemy and drops its mine, whose blast blows the enemy apart, and 4 s after
// that the chase is won. It comes once per chase.
class PlayerHelper : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> helperSubmarine;
  engine::Handle<Longsight::Mine> mine;
  engine::Handle<engine::GameObject> bot;
  engine::Handle<engine::Transform> botSubmarine;

  void Attack();
  bool called() const { return called_; }
  engine::Routine EnumAttack();
  engine::Routine ExplodeBot();

 private:
  bool called_ = false;
};
