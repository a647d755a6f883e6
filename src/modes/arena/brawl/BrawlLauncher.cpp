/*
 * Starts a match in the loaded arena. PlayFromHome chains the steps: pick the map from the saved
 * progress, decide from its play count whether it is a bonus match, then set the type, load the
 * map and show the arena.
 */
#include "src/modes/arena/brawl/BrawlLauncher.h"

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/MapManager.h"

namespace Tidebrawl {

int BrawlLauncher::HomeMapIndex() {
  if (engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0) == 0) return 0;
  return engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0) - 1;
}

bool BrawlLauncher::IsBonusMap(int mapIndex) {
  const int g = AppDelegate::sharedManager().gameCountToNextLevel;
  const int count = engine::PlayerPrefs::GetInt(
      Constants::GetMapIndexKey(MapManager::PlayableMapIndex(mapIndex)), 0);
  // Capping the count at g makes this a test for count >= g: with g = 3, a count of 5 becomes 3
  // and passes, while 2 fails.
  return std::min(count, g) == g;
}

bool BrawlLauncher::StartBrawl(int mapIndex, bool bonus) {
  auto* manager = Tidebrawl::GameManager::Instance();
  auto* maps = MapManager::Instance();
  if (!manager || !maps) return false;
  if (bonus) manager->gameType = GameType::Bonus;
  maps->LoadMap(mapIndex);
  manager->ActivateUnderwater();
  return true;
}

bool BrawlLauncher::PlayFromHome() {
  const int map = HomeMapIndex();
  return StartBrawl(map, IsBonusMap(map));
}

}  // namespace Tidebrawl
