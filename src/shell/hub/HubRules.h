#pragma once

// The hub's decisions, free of scenes: how a Brawl round starts, the banner, the page and market
// buttons, and the jump into the Sniper scene when start-up loading completes.
class HubRules {
 public:
  enum class BrawlStartKind { Map0, MapList, Map };
  struct BrawlStart {
    BrawlStartKind kind = BrawlStartKind::Map;
    int mapIndex = 0;
    bool bonus = false;
  };
  // gameCounter 0 plays map 0; else the map list when enabled; else map levelUnderWater - 1, a
  // bonus round once its play count (capped to limit) has reached the limit.
  static BrawlStart DecideBrawlStart(int gameCounter, bool landLayoutEnabled, int levelUnderWater,
                                     int playCount, int limit);
  static bool ShowBanner(int bannerLevel, int currentBrawlLevel);

  static bool LeftButtonVisible(int page) { return page > 0; }
  static bool RightButtonVisible(int page, int owned, int maxSlot);
  static bool MarketVisible(int owned, int maxSlot) { return owned >= maxSlot; }

  enum class SnipeJump { None, FirstSession, EverySession };
  static SnipeJump DecideSnipeJump(bool loadCompleted, bool hasLoadSnipe, int gameOpenCounter,
                                   bool snipeLoadAllSession, bool allSessionSnipeLoad,
                                   bool isInFirstSession);
};
