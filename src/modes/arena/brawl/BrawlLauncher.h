#pragma once

namespace Tidebrawl {

// The Brawl match entry for the home hub, the start panel and the map chooser: the map to play,
// a bonus match when that map's play count has reached the games that complete it.
class BrawlLauncher {
 public:
  // The map the home hub's Play picks: 0 while the app-open count is 0, else the newest unlocked
  // one ("levelUnderWater" - 1).
  static int HomeMapIndex();
  // Whether a match on the map is its bonus match (its play count reached the completion count).
  static bool IsBonusMap(int mapIndex);
  // Starts the match on the map (MapManager.LoadMap) and shows the underwater arena. False when no
  // arena is loaded.
  static bool StartBrawl(int mapIndex, bool bonus);
  // HomeMapIndex and IsBonusMap, then StartBrawl.
  static bool PlayFromHome();
};

}  // namespace Tidebrawl
