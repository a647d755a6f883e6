/*
 * Works out what follows a won level from the arguments alone, without reading or storing
 * progress.
 */
#include "src/modes/runner/crestshift/QXProgression.h"

namespace Quakestride {

int QXProgression::NextLevel(int current, int levelCount, QXFlow flow) {
  if (current + 1 < levelCount) return current + 1;
  return flow == QXFlow::WatchedAd || flow == QXFlow::UnwatchedAd ? 2 : 0;
}

std::string QXProgression::NextScene(int shownBefore, QXFlow flow) {
  const int t = flow == QXFlow::UnlockPanel ? shownBefore : shownBefore + 1;
  // A `shownBefore` of 2 gives the boss; the unlock panel needs 3.
  return (t + 1) % 4 == 0 ? kBossScene : kRunnerScene;
}

}  // namespace Quakestride
