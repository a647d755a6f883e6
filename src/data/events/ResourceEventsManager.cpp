/*
 * Records a completed purchase and credits the VIP points it earns. BuildRecord first takes a
 * snapshot of the clock, user row, wallet and stored preferences without writing anything. The
 * record and the points are then written in one transaction, and the VIP hook is told only after
 * the commit. A write that throws therefore leaves the hook uncalled.
 */
#include "src/data/events/ResourceEventsManager.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdint>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/events/DBUserEvents.h"
#include "src/data/events/PurchaseHooks.h"
#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/data/vip/VipPointsRecord.h"

namespace {

constexpr int kPurchaseEventType = 1;
constexpr int kNotValidated = -1;
constexpr std::int64_t kSecondsPerDay = 86400;

// The start of this run of the app: Unix seconds stored as text by the session counter. Absent or
// unreadable means no known start, and the session time counts as 0.
std::int64_t SessionStart(std::int64_t now) {
  // Returning now makes the caller's now - SessionStart(now) come out as 0.
  if (!engine::PlayerPrefs::HasKey(Constants::sessionStartTimeStamp)) return now;
  const std::string text = engine::PlayerPrefs::GetString(Constants::sessionStartTimeStamp);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed: from_chars stops at the first character that is not a digit, so
  // "1700x" parses as 1700 without an error but leaves end short of the text's end.
  if (ec != std::errc() || end != text.data() + text.size()) {
    spdlog::warn("[data] session start \"{}\" is not a Unix time; session time recorded as 0",
                 text);
    return now;
  }
  return value;
}

// Clamps to the int range instead of letting the value wrap: 3000000000 becomes 2147483647.
int ToInt(std::int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

}  // namespace

ResourceEventsManager& ResourceEventsManager::SharedManager() {
  return core::ProcessSingleton<ResourceEventsManager>::Get();
}

std::shared_ptr<DBUserEvents> ResourceEventsManager::BuildRecord(
    const InAppPurchase& inappInfo, const std::string& purchasePosition) {
  const std::int64_t now = AppDelegate::GetTime();
  auto& app = AppDelegate::sharedManager();
  auto& wallet = ResourcesData::sharedManager();
  const int firstInstall = engine::PlayerPrefs::GetInt(Constants::firstTimePlayTimeStamp, 0);

  auto record = DBUserEvents::Create();
  record->type = kPurchaseEventType;
  record->name = inappInfo.identifier;
  record->price = inappInfo.price_current;
  // The user row may not be loaded; the purchase is still recorded, with userlevel left at its
  // initial 0.
  if (app.userInfo) {
    record->userlevel = app.userInfo->level;
  } else {
    spdlog::warn("[data] no user row loaded; purchase record of {} has level 0",
                 inappInfo.identifier);
  }
  record->numberofsession = engine::PlayerPrefs::GetInt(Constants::numberOfSessionPlayedKey, 0);
  // Counts days, not seconds, starting at 1 on the day of the first play. With a first play at
  // 1000 and now at 173805, the difference 172805 / 86400 gives 2, so 3 is stored.
  record->totalgametime = ToInt((now - firstInstall) / kSecondsPerDay + 1);
  record->currentsessiontime = ToInt(now - SessionStart(now));
  record->firstinstall = firstInstall;
  record->gems = wallet.AmountOfResources(bucksIndex);
  record->coins = wallet.AmountOfResources(coinsIndex);
  record->food = wallet.AmountOfResources(foodsIndex);
  record->energy = 0;
  record->devicetype = app.deviceName;
  record->os = app.deviceOS;
  record->fbid = "0";
  record->guildid = "0";
  record->appversion = engine::Process::Current().platform().Version();
  record->currency = "0";
  record->language = "0";
  record->country = "0";
  record->validated = kNotValidated;
  record->history = "0";
  record->datastatus = 0;
  record->purchaseLocation = purchasePosition;
  // An empty store id becomes "0", the same filler as in the other text columns without a value,
  // whereas name keeps the empty text.
  record->inappTransactionId = inappInfo.identifier.empty() ? "0" : inappInfo.identifier;
  record->inAppKey = inappInfo.inAppName;
  for (auto* spare :
       {&record->c4, &record->c5, &record->c6, &record->c7, &record->c8, &record->c9}) {
    *spare = "0";
  }
  return record;
}

std::shared_ptr<DBUserEvents> ResourceEventsManager::CreateAndGetEventForInapp(
    const InAppPurchase& inappInfo, const std::string& purchasePosition) {
  // Built before the transaction opens, so gems, coins and food are the wallet amounts at the
  // moment of this call.
  auto record = BuildRecord(inappInfo, purchasePosition);
  // The points equal the coins in the bought content; a product without coins gives 0, and then
  // neither the points record nor the hook is touched.
  const int points = ResourcesData::GetAmountResource(inappInfo.amount_current, coinsIndex);
  // The record and its VIP points are saved together, inside the caller's transaction when there
  // is one: a write that fails throws, so the whole purchase is rolled back rather than saved
  // without its record or its points.
  db::Transaction tx(DatabaseManager::Player());
  // Also sets the record's eventid, which the caller receives with the returned record.
  record->InsertIntoDatabase();
  if (points != 0) VipPointsRecord::Add(points);
  tx.Commit();
  auto& hooks = PurchaseHooks::Current();
  // The hook gets the points of this purchase, not a total, and may be unset, so it is tested
  // before the call.
  if (points != 0 && hooks.setVIPPoint) hooks.setVIPPoint(points);
  return record;
}
