#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "src/core/AppDelegate.h"
#include "src/modes/shooting/sniper/Level.h"

namespace Longsight {

// Where one mine of an environment stands.
struct MinePlacement {
  engine::Vector3 position;  // world position
  engine::Vector3 rotation;  // Euler angles in degrees
  float scale = 1;           // uniform scale
};

// The day or night look of a mission.
struct LevelLook {
  bool lightRayShown = true;
  engine::Color cameraBackground;  // main camera background
  engine::Color lightColour;       // directional light
};

// Which creatures a mission puts on the stage.
struct SpawnPlan {
  int targets = 0;      // creatures of the hunted species
  bool arrows = false;  // each target carries the arrow marker (the very first mission)
  int others = 0;       // creatures of other species
};

// The rules that put a Sniper mission on the stage, by its 1-based number n.
class LevelSetup {
 public:
  static constexpr float kMinePulse = 0.25f;        // the mines swell by this much ...
  static constexpr float kMinePulseSeconds = 0.5f;  // ... over this time, back and forth

  // Night at every third mission: from mission 3 in bucket A, from mission 9 in any other.
  static bool IsNightLevel(int n, DomainType domain);
  // Mines when the remote multiplier m is above 0 and n is a multiple of it.
  static bool HasMines(int n, int mineLevelMultiplier);
  // Bucket A's first three missions keep the creatures on the close-range waypoints.
  static bool UsesCloseRange(int n, DomainType domain);
  static LevelLook Look(bool night);

  // The creatures of a mission. The first three missions spawn only targets: one spare on the very
  // first, three or four spares on the next two. Later missions spawn one spare target and two or
  // three others.
  static SpawnPlan PlanSpawns(const Level& level, engine::Random& random);
  // A creature's place under the creature container: x in [-50, 50), y in [0, 10), z in [-30, 50).
  static engine::Vector3 SpawnPosition(engine::Random& random);

  // The creature templates (by name) that may walk among the targets: every one not named after
  // the hunted species.
  static std::vector<std::string> GetRandomAnimal(const std::vector<std::string>& templateNames,
                                                  int selectedId);

  // The two mines of environment `environment` (2 and above share one layout).
  static std::array<MinePlacement, 2> MinePlacements(int environment);
};

}  // namespace Longsight
