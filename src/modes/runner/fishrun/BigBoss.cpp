/*
 * Works out which boss belongs to a shown level, stores that number in the preferences and gives
 * each number its shape and colour.
 */
#include "src/modes/runner/fishrun/BigBoss.h"

#include "engine/prefs/PrefStore.h"
#include "src/modes/runner/fishrun/StorageManager.h"

namespace Quakestride {

int BigBoss::BossNumberFor(int shownLevel) {
  if (shownLevel < 1) return 0;
  // Integer division groups the levels and the remainder wraps the bosses: level 23 gives 5 % 5 =
  // 0, level 24 gives 6 % 5 = 1.
  return (shownLevel / kLevelsPerBoss) % kBosses;
}

int BigBoss::ChooseForCurrentLevel() {
  const int levelNo = engine::PlayerPrefs::GetInt(StorageManager::kShownLevelKey, 0) + 1;
  const int boss = BossNumberFor(levelNo);
  // The default of -1 matches no boss, so the first call stores even boss 0.
  if (engine::PlayerPrefs::GetInt(kBossKey, -1) != boss)
    engine::PlayerPrefs::SetInt(kBossKey, boss);
  return boss;
}

BigBoss::Look BigBoss::LookOf(int bossNo) {
  using engine::Color;
  switch (bossNo) {
    case 1:
      return {"Squid", Color::FromRGBA8(230, 90, 70)};
    case 2:
      return {"Plesiosaur", Color::FromRGBA8(80, 170, 90)};
    case 3:
      return {"Whale", Color::FromRGBA8(70, 90, 160)};
    case 4:
      return {"Anglerfish", Color::FromRGBA8(60, 60, 70)};
    default:
      return {"Octopus", Color::FromRGBA8(170, 60, 200)};
  }
}

}  // namespace Quakestride
