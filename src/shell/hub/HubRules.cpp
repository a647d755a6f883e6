/*
 * Rules for the hub that keep no state: the caller reads the settings and saved values, passes
 * them in and acts on the answer. Where a function has several tests, the first match returns, so
 * their order is their priority.
 */
#include "src/shell/hub/HubRules.h"

#include <algorithm>

#include "src/data/products/ProductData.h"

HubRules::BrawlStart HubRules::DecideBrawlStart(int gameCounter, bool landLayoutEnabled,
                                                int levelUnderWater, int playCount, int limit) {
  if (gameCounter == 0) return {BrawlStartKind::Map0, 0, false};
  if (landLayoutEnabled) return {BrawlStartKind::MapList, 0, false};
  const int mapIndex = levelUnderWater - 1;
  // With levelUnderWater 3, playCount 7 and limit 5, mapIndex is 2 and played is capped to 5, so
  // the round is a bonus one.
  const int played = std::min(playCount, limit);
  return {BrawlStartKind::Map, mapIndex, played == limit};
}

bool HubRules::ShowBanner(int bannerLevel, int currentBrawlLevel) {
  return bannerLevel != 0 && currentBrawlLevel >= bannerLevel;
}

bool HubRules::RightButtonVisible(int page, int owned, int maxSlot) {
  if (maxSlot <= 0) return false;
  return page < ProductData::ShowcasePageOfNewest(owned, maxSlot);
}

HubRules::SnipeJump HubRules::DecideSnipeJump(bool loadCompleted, bool hasLoadSnipe,
                                              int gameOpenCounter, bool snipeLoadAllSession,
                                              bool allSessionSnipeLoad, bool isInFirstSession) {
  if (loadCompleted && !hasLoadSnipe && gameOpenCounter == 1) return SnipeJump::FirstSession;
  if (snipeLoadAllSession && loadCompleted && allSessionSnipeLoad && !isInFirstSession)
    return SnipeJump::EverySession;
  return SnipeJump::None;
}
