/*
 * Picks the boss look at the start of a level from a number kept in the player prefs, and shows
 * that one object of the list.
 */
#include "src/modes/runner/crestshift/QXBigBoss.h"

#include "engine/prefs/PrefStore.h"
#include "src/modes/runner/crestshift/QXProgression.h"

namespace Quakestride {

using engine::PlayerPrefs;

int QXBigBoss::BossIndex(int stored) {
  return stored >= 0 && stored < kBosses ? stored : 0;
}

int QXBigBoss::AdvanceBossNumber(int completedLevels, int& count) {
  // With 3, 7 or 11 levels done the level starting is a fourth one. From a count of 0, a stored 1
  // becomes 2, and a stored 2 becomes 3, which wraps to 0.
  if (completedLevels % 4 == 3) {
    ++count;
    const int b = BossIndex(PlayerPrefs::GetInt(kBossKey, 0));
    PlayerPrefs::SetInt(kCountKey, b + 2 * count);
    PlayerPrefs::SetInt(kBossKey, b + count);
    if (PlayerPrefs::GetInt(kBossKey, 0) >= kBosses) {
      PlayerPrefs::SetInt(kBossKey, 0);
      PlayerPrefs::SetInt(kCountKey, 0);
    }
  }
  return BossIndex(PlayerPrefs::GetInt(kBossKey, 0));
}

void QXBigBoss::Start() {
  const int n = PlayerPrefs::GetInt(QXProgression::kDoneKey, 0);
  levelNo = n + 1;
  const int shown = AdvanceBossNumber(n, count);
  for (std::size_t i = 0; i < _bosses.size(); ++i)
    if (_bosses[i]) _bosses[i]->SetActive(static_cast<int>(i) == shown);
}

}  // namespace Quakestride
