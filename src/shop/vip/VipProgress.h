#pragma once

#include <functional>
#include <memory>

#include "src/data/vip/DBVIPInfo.h"

// The player's VIP standing, kept whether or not the home's VIP button exists (a Sniper result
// asks for its bonus from another scene): points are the coins bought, the level comes from the
// VIP table, and a level of 1 or more adds a percentage to the Sniper and Brawl coin rewards and
// turns the forced ads off.
//
// The points are saved by the purchase record itself, in the player file (VipPointsRecord); the
// "VIPPoint" preference mirrors that total and is brought up to it on each purchase and at start.
class VipProgress {
 public:
  static constexpr const char* tagVIPPoint = "VIPPoint";
  static constexpr const char* tagVIPLevel = "VIPLevel";

  static VipProgress& Current();

  int isVIPEnable = 1;  // the feature is on only while this is 1
  // Told when the stored level changes (the home hub and the drawer refresh their VIP buttons).
  std::function<void()> onLevelChanged;

  int GetVIPLevel() const;
  int GetVIPPoint() const;
  // A purchase recorded `point` coins: "VIPPoint" becomes the saved total (or, with no saved total,
  // grows by point), the level is recomputed and the banner is hidden.
  void SetVIPPoint(int point);
  // Brings "VIPPoint" up to the saved total (a run that stopped right after a purchase) and
  // recomputes the level.
  void SyncWithRecords();
  // Recomputes the level from "VIPPoint"; a change is stored, announced and logged as
  // "VIPLevel_{level}".
  void SetVIPLevel();

  bool IsForceAdsEnable() const { return GetVIPLevel() == 0; }
  float GetSnipeBonus() const;
  float GetBrawlBonus() const;
  // The extra coins for a reward: 0 without a bonus, else at least 1 (half a coin rounds up).
  int GetSnipeReward(int amount) const { return ExtraCoins(GetSnipeBonus(), amount); }
  int GetBrewlReward(int amount) const { return ExtraCoins(GetBrawlBonus(), amount); }

  // The first row whose vip_id is `level`, or null.
  static std::shared_ptr<DBVIPInfo> GetVIPInfoForLevel(int level);
  std::shared_ptr<DBVIPInfo> GetCurrentVIPInfo() const { return GetVIPInfoForLevel(GetVIPLevel()); }

  // The level of a point total: the vip_id of the last row passed before the first row that needs
  // more points (rows in table order); 0 for no points or when the first row needs more.
  static int LevelForPoints(const DBVIPInfo::List& rows, int points);
  static int ExtraCoins(float percent, int amount);

 private:
  void StorePoints(int points);
};
