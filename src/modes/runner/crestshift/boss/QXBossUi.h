#pragma once

namespace Quakestride {

// The "QXBoss" duel's buttons: back to the transform runner, or the duel again.
class QXBossUi {
 public:
  static constexpr const char* kSceneName = "QXBoss";

  static void LoadMainScene();
  static void Reset();
};

}  // namespace Quakestride
