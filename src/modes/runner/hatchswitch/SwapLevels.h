#pragma once

#include <string>
#include <vector>

#include "src/modes/runner/hatchswitch/KEnemy.h"
#include "src/modes/runner/hatchswitch/LevelPrefabManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Beatlaw {

// The creature-swap game's five levels, built in code: a road along a path ("pathWAY") with food
// in the heroes' lanes, gems, enemies and hazards, the "Blue" marker where the camera turns, the
// finish line, the boss and its row of walls.
class SwapLevels {
 public:
  // Sideways offsets of the heroes' lanes (along the path's right): the first hero left.
  static constexpr float kLane1 = -1.6f;
  static constexpr float kLane2 = 1.6f;
  static constexpr float kFinishAt = 115;
  static constexpr float kBossAfterFinish = 16;
  static constexpr float kFinalPosAfterFinish = 9;
  static constexpr float kRoadLength = 175;

  struct Item {
    enum class Kind { Bird, Dino, Gem, Enemy };
    Kind kind;
    float distance;
    float side;
    eEnemyType enemy = eEnemyType::Tank;
    int level = 0;
  };
  struct Layout {
    std::vector<Item> items;
    float swing = 3;
    // The walls' distances behind the boss (along the road).
    std::vector<float> walls;
  };

  static Layout LayoutOf(const std::string& id);
  static engine::GameObject& Build(const std::string& id, const Layout& layout,
                                   engine::Transform* parent);
  static std::vector<LevelTemplate> Templates();
  // One road enemy of a kind (its model, wreck and level label), with its rules.
  static engine::GameObject& MakeEnemy(eEnemyType type, int level, engine::Transform* parent);
};

}  // namespace Beatlaw
