#pragma once

#include <array>

#include "engine/math/Color.h"

namespace Quakestride {

// The runner's end bosses, one after another every four shown levels: levels 1-3 meet boss 0,
// 4-7 boss 1, ... 16-19 boss 4, and 20 boss 0 again. The boss follows from the shown level
// ("current_scene_text" + 1), so replaying a level shows the same boss; the number is stored as
// "BossNo" for the "Boss" scene.
class BigBoss {
 public:
  static constexpr const char* kBossKey = "BossNo";
  static constexpr int kBosses = 5;
  static constexpr int kLevelsPerBoss = 4;

  struct Look {
    const char* shape;
    engine::Color color;
  };

  static int BossNumberFor(int shownLevel);
  // The boss of the current shown level, stored in "BossNo".
  static int ChooseForCurrentLevel();
  static Look LookOf(int bossNo);
};

}  // namespace Quakestride
