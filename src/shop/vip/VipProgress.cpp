/*
 * Keeps VIP points and level in PlayerPrefs and turns the level into coin bonuses. Both ways of
 * changing the points, a purchase and a sync, store them first and then run SetVIPLevel, which
 * reads them back. Rewards go the other way: stored level, table row, percentage, then ExtraCoins.
 */
#include "src/shop/vip/VipProgress.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/WalletHooks.h"
#include "src/data/vip/VipPointsRecord.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/services/analytics/FirebaseManager.h"

VipProgress& VipProgress::Current() {
  return core::ProcessSingleton<VipProgress>::Get();
}

int VipProgress::GetVIPLevel() const {
  return engine::PlayerPrefs::GetInt(tagVIPLevel, 0);
}

int VipProgress::GetVIPPoint() const {
  return engine::PlayerPrefs::GetInt(tagVIPPoint, 0);
}

void VipProgress::SetVIPPoint(int point) {
  if (isVIPEnable != 1) return;
  const int stored = GetVIPPoint();
  const auto saved = VipPointsRecord::Total();
  const long long grown = static_cast<long long>(stored) + point;
  // With 100 stored, a purchase of 50 and a saved total of 150, the result is 150: the total
  // already counts the purchase, so `point` is not added again. Without a saved total, 100 + 50 is
  // summed in long long and clamped, so it cannot overflow int.
  StorePoints(
      saved ? std::max(*saved, stored)
            : static_cast<int>(std::clamp<long long>(grown, 0, std::numeric_limits<int>::max())));
  SetVIPLevel();
  // The home's level score bar shows the points' effect (it is the village's, reached through the
  // wallet's refresh hook).
  if (const auto& refresh = WalletHooks::Current().refreshLevelScoreBar) refresh();
  Tovrik::MobileAdsManager::GetInstance().HideBanner();
}

void VipProgress::SyncWithRecords() {
  if (isVIPEnable != 1) return;
  // The preference is only ever raised here; a missing or lower total leaves it alone.
  if (const auto saved = VipPointsRecord::Total(); saved && *saved > GetVIPPoint())
    StorePoints(*saved);
  SetVIPLevel();
}

void VipProgress::StorePoints(int points) {
  engine::PlayerPrefs::SetInt(tagVIPPoint, points);
}

void VipProgress::SetVIPLevel() {
  if (isVIPEnable != 1) return;
  const int points = GetVIPPoint();
  // Zero points give level 0 without consulting the table, even if its first row asks for 0
  // points.
  const int level = points == 0 ? 0 : LevelForPoints(DBVIPInfo::GetAllVIPInfo(), points);
  // An unchanged level stops here, so the callback and the analytics event fire once per change.
  if (engine::PlayerPrefs::GetInt(tagVIPLevel, 0) == level) return;
  // Stored before the callback, so a listener that calls GetVIPLevel sees the new level.
  engine::PlayerPrefs::SetInt(tagVIPLevel, level);
  if (onLevelChanged) onLevelChanged();
  Tovrik::FirebaseManager::GetInstance().LogAnalyticsEvent("VIPLevel_" + std::to_string(level));
}

int VipProgress::LevelForPoints(const DBVIPInfo::List& rows, int points) {
  int level = 0;
  for (const auto& row : rows) {
    if (!row) continue;
    // Rows must ascend by points, since the first one out of reach ends the search. With ids 1, 2,
    // 3 at 100, 500, 1000, 600 points give 2 and exactly 500 also gives 2.
    if (row->vip_reach_points > points) break;
    level = row->vip_id;
  }
  return level;
}

float VipProgress::GetSnipeBonus() const {
  if (GetVIPLevel() == 0) return 0.0f;
  const auto row = GetCurrentVIPInfo();
  if (!row) return 0.0f;
  const DBVIPInfo::CoinBonus bonus = row->GetCoinBonus();
  return bonus.present ? static_cast<float>(bonus.sniper) : 0.0f;
}

float VipProgress::GetBrawlBonus() const {
  if (GetVIPLevel() == 0) return 0.0f;
  const auto row = GetCurrentVIPInfo();
  if (!row) return 0.0f;
  const DBVIPInfo::CoinBonus bonus = row->GetCoinBonus();
  return bonus.present ? static_cast<float>(bonus.brawl) : 0.0f;
}

int VipProgress::ExtraCoins(float percent, int amount) {
  if (percent == 0.0f) return 0;
  // 15% of 50 is 7.5, which becomes 8; 5% of 4 is 0.2, which becomes 0 and is lifted to 1 below.
  const double extra = std::floor(static_cast<double>(percent) * amount / 100.0 + 0.5);
  // Capped while still a double, because converting a value beyond int's range is undefined.
  const double capped = std::min(extra, static_cast<double>(std::numeric_limits<int>::max()));
  return std::max(static_cast<int>(capped), 1);
}

std::shared_ptr<DBVIPInfo> VipProgress::GetVIPInfoForLevel(int level) {
  for (const auto& row : DBVIPInfo::GetAllVIPInfo())
    if (row && row->vip_id == level) return row;
  return nullptr;
}
