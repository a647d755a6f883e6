#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "src/modes/runner/fishrun/GameManager.h"

namespace Quakestride {

// The runner's creatures: one template per shop item, each with its chain of evolution models,
// the steering (Controller) and the collision rules (Collsion).
class RunnerCreature {
 public:
  static constexpr int kModels = 5;

  // The template of a shop item; its root carries the rules, its child "PlayerChild" (tagged
  // "Player") the trigger that meets the road and the models.
  static engine::GameObject& Build(int itemId, engine::Transform* parent);
  static std::vector<HandItem> Hands();
  // The look and the name of a shop item's creature.
  static engine::Color ItemColor(int itemId);
  static std::string ItemName(int itemId);
};

}  // namespace Quakestride
