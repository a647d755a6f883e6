#pragma once

#include <string>

namespace Quakestride {

// The ways a won level of the transform runner is left from its completion panel.
enum class QXFlow { WatchedAd, UnwatchedAd, Interstitial, UnlockPanel };

// Which level and scene come after a won level. The level index moves on by one and wraps at the
// end of the level list (to 2 after an ad offer, to 0 otherwise); the runner family's next scene is
// the stomping runner, or its boss duel when the shown level reaches a multiple of 4.
class QXProgression {
 public:
  static constexpr const char* kLevelKey = "current_scene_number";
  static constexpr const char* kDoneKey = "current_scene_no_text";
  static constexpr const char* kShownKey = "current_scene_text";
  static constexpr const char* kRunnerScene = "Quakestride";
  static constexpr const char* kBossScene = "Boss";

  static int NextLevel(int current, int levelCount, QXFlow flow);
  // `shownBefore` is the shown level before the won level was counted. The unlock panel's flow
  // chooses from it; the others from the counted one.
  static std::string NextScene(int shownBefore, QXFlow flow);
};

}  // namespace Quakestride
