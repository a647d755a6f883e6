#pragma once

#include <string>
#include <vector>

#include "src/modes/runner/crestshift/QXEType.h"
#include "src/modes/runner/crestshift/QXLevelPrefabManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quakestride {

// A piece of a transform runner road, at a distance along it and a side offset.
struct QXRoadItem {
  enum class Kind {
    Gates,     // a form gate pair: `form` on the left, `form2` on the right
    Spike,     // a spike strip across the road
    Water,     // a pool across the road, `length` long
    WallSolo,  // a solid wall across the road
    Rock,      // a boulder across the road
    Climb,     // a wall to climb, with its top and a ledge `length` long
    Trap,      // a trap at the side
    Boost,
    LevelUp,  // a level-up gate
    Gem,
    Enemy,
    Finish,  // the finish line, the boss and the finale walls
    EndIt,   // the end line of a level without a boss
  };
  Kind kind;
  float z;
  float x = 0;
  QXEType form = QXEType::Default;
  QXEType form2 = QXEType::Default;
  float length = 8;
  QXERoadType road = QXERoadType::other;
};

struct QXLevelLayout {
  std::vector<QXRoadItem> items;
  int sky = 0;
  int fogColor = 0;
  int cam = 0;
};

// The transform runner's fifteen levels, built in code: "101" by hand, the others from their id.
class QXLevelLibrary {
 public:
  static constexpr float kRoadWidth = 8;
  static constexpr float kGateSide = 1.3f;
  static constexpr int kFinaleWalls = 20;
  static constexpr float kBossAfterFinish = 9;
  static constexpr float kWallsAfterFinish = 14;
  static constexpr float kWallSpacing = 2.5f;

  static QXLevelLayout Layout(const std::string& id);
  static std::vector<QXLevelTemplate> Templates();
  // A level object named `id` with the ground under its pieces.
  static engine::GameObject& BuildLevel(const std::string& id, const QXLevelLayout& layout);
  // One piece, under `parent`.
  static void Place(const QXRoadItem& item, engine::Transform& parent);
  // How long a layout's road is (the finish and its walls included).
  static float RoadLength(const QXLevelLayout& layout);
};

}  // namespace Quakestride
