#pragma once

namespace Quakestride {

// The exits of the "Boss" scene: Next plays the runner's next level, Retry the duel again.
class BossUi {
 public:
  // Stores the runner's next level index and loads "Quakestride" (the runner's game manager is not
  // in this scene, so the level moves on here).
  static void LoadMainScene();
  static void Reset();
};

}  // namespace Quakestride
