#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/modes/runner/fishrun/GameManager.h"

namespace Quakestride {

// What stands on a runner road at a distance along it, `side` units right of the middle.
struct RoadItem {
  enum class Kind {
    PlusGate,
    MinusGate,
    Good,
    Gem,
    Human,
    Mine,
    Ramp,
    Jetpack,
    GunGate,
    Enemy,
    SwitchGate,
    SwitchBridge,
    PoliceBoat,
    PoliceMarker,
    Boost,
    Spike,
    Trap,
    Bad,
    WallSolo
  };
  Kind kind;
  float distance;
  float side;
};

// The road of one level: its path points and what stands on it; the finish stands
// `finishBefore` units before the path's end, the boss and the walls past it.
struct LevelLayout {
  std::vector<engine::Vector3> path;
  std::vector<RoadItem> items;
  int sky = 0;
  int fogColor = 0;
  bool underWater = false;
};

// The runner's level templates, one per level id, built in code.
class LevelLibrary {
 public:
  static constexpr float kRoadLength = 164;
  static constexpr float kFinishBefore = 24;
  static constexpr float kBossAfterFinish = 9;
  static constexpr int kWalls = 10;
  // One template per entry of the level list.
  static constexpr int kTemplateCount = 24;

  // The layout of a level id (the same every time for the same id).
  static LevelLayout Layout(const std::string& id);
  // The template of a layout: its root named `name` carries LevelDetails and holds "pathWAY",
  // the road, its pieces, the finish, the boss and the walls.
  static engine::GameObject& Build(const std::string& name, const LevelLayout& layout,
                                   engine::Transform* parent);
  // Every level of the list, as templates for the game manager.
  static std::vector<LevelPrefab> Templates();
};

}  // namespace Quakestride
