/*
 * Keeps the wallet rows in memory and changes them in a fixed order. Grants and prices are parsed
 * whole, turned into signed changes and handed to Apply, which writes the new rows in one
 * transaction before it touches the models, calls listeners and refreshes the screens.
 * UpdateResource sets an amount directly but also commits before it changes memory. The
 * availability checks only read, and ask for an alert through WalletHooks when they refuse.
 */
#include "src/data/resources/ResourcesData.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Transaction.h"
#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/WalletHooks.h"
#include "src/data/resources/resources.h"
#include "src/data/users/DBUserInfo.h"

namespace {

// Gives the event a type of its own, under which ProcessSingleton can keep it.
struct WalletEvent {
  db::Signal signal;
};

// Stops at the int limits instead of wrapping: 2147483647 plus 1 stays 2147483647.
int Clamp(long long value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Each hook is tested first because calling an empty std::function throws. The flag governs only
// the level score bar; the hub bar is refreshed either way.
void RefreshBars(bool willUpdateData) {
  auto& hooks = WalletHooks::Current();
  if (willUpdateData && hooks.refreshLevelScoreBar) hooks.refreshLevelScoreBar();
  if (hooks.refreshHubBar) hooks.refreshHubBar();
}

}  // namespace

ResourcesData& ResourcesData::sharedManager() {
  auto& wallet = core::ProcessSingleton<ResourcesData>::Get();
  if (!wallet.loaded_) wallet.Init();
  return wallet;
}

db::Signal& ResourcesData::onUpdateResource() {
  return core::ProcessSingleton<WalletEvent>::Get().signal;
}

bool ResourcesData::Init() {
  // Set before loading, so a sharedManager() call made during the load does not start Init again.
  loaded_ = true;
  LoadData();
  return true;
}

void ResourcesData::LoadData() {
  // Without this a second load would list each row twice. Models handed out earlier stay alive
  // through their shared_ptr but are no longer the wallet's.
  allResourceInfo.clear();
  db::Select<resources>().ForEach(DatabaseManager::Player(), [&](const resources& row) {
    auto model = std::make_shared<DBResourceInfo>();
    db::RowToModel(row, *model);
    allResourceInfo.push_back(std::move(model));
  });
}

// Gives 0 both for an empty balance and for an id the wallet does not hold.
int ResourcesData::AmountOfResources(int resid) const {
  for (const auto& item : allResourceInfo) {
    if (item->resid == resid) return item->amount;
  }
  return 0;
}

// A found model is shared with the wallet, so setting its amount directly changes the balance in
// memory without saving it.
std::shared_ptr<DBResourceInfo> ResourcesData::GetResourceInfo(int resid) const {
  for (const auto& item : allResourceInfo) {
    if (item->resid == resid) return item;
  }
  return DBResourceInfo::Create(resid);
}

bool ResourcesData::Apply(const std::vector<Change>& changes, bool willUpdateData) {
  // New amounts per model, computed first so that memory changes only after the commit.
  std::vector<std::pair<std::shared_ptr<DBResourceInfo>, int>> updates;
  for (const auto& change : changes) {
    for (const auto& item : allResourceInfo) {
      // A change whose id matches no model is passed over and does not make the call fail.
      if (item->resid != change.resid) continue;
      long long base = item->amount;
      // Starts from the amount already pending for this model, so repeated ids add up: with 100
      // coins, changes of 50 and 20 give 150, then 170. Starting from the stored amount would give
      // 120 and lose the first change.
      for (const auto& pending : updates) {
        if (pending.first == item) base = pending.second;
      }
      const int next = Clamp(base + change.delta);
      bool merged = false;
      for (auto& pending : updates) {
        if (pending.first == item) {
          pending.second = next;
          merged = true;
        }
      }
      if (!merged) updates.emplace_back(item, next);
    }
  }
  try {
    auto& player = DatabaseManager::Player();
    db::Transaction tx(player);
    for (const auto& [item, amount] : updates) {
      // The write uses a copy, so the live model keeps its old amount if this or a later row
      // fails.
      DBResourceInfo copy = *item;
      copy.amount = amount;
      copy.UpdateDatabase();
    }
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[data] wallet change not saved: {}", e.what());
    return false;
  }
  // Listeners run inside this loop, so when several currencies change, an early call still sees
  // the old amounts of the later ones.
  for (const auto& [item, amount] : updates) {
    item->amount = amount;
    if (onUpdateResource().HasListeners()) onUpdateResource().Invoke();
  }
  RefreshBars(willUpdateData);
  return true;
}

// The amount replaces the balance; it is not added to it.
bool ResourcesData::UpdateResource(int resid, int amount) {
  std::vector<std::pair<std::shared_ptr<DBResourceInfo>, int>> targets;
  try {
    auto& player = DatabaseManager::Player();
    db::Transaction tx(player);
    for (const auto& item : allResourceInfo) {
      if (item->resid != resid) continue;
      DBResourceInfo copy = *item;
      copy.amount = amount;
      copy.UpdateDatabase();
      targets.emplace_back(item, amount);
    }
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[data] wallet change not saved: {}", e.what());
    return false;
  }
  for (const auto& [item, value] : targets) {
    item->amount = value;
    if (onUpdateResource().HasListeners()) onUpdateResource().Invoke();
  }
  auto& hooks = WalletHooks::Current();
  if (hooks.refreshHubBar) hooks.refreshHubBar();
  return true;
}

// A negative amount is not compared with the balance here; AddResourceToBuy is the method that
// does so.
bool ResourcesData::AddResource(int resid, int amount, bool willUpdateData) {
  return Apply({{resid, amount}}, willUpdateData);
}

bool ResourcesData::AddResource(const std::string& strResourceValue) {
  const auto entries = ResourceList::ParseOrLog(strResourceValue, "grant");
  if (!entries) return false;
  std::vector<Change> changes;
  for (const auto& [id, amount] : *entries) {
    if (id != xpIndex) changes.push_back({id, amount});
  }
  return Apply(changes, true);
}

bool ResourcesData::AddResourceDouble(const std::string& strResourceValue) {
  const auto entries = ResourceList::ParseOrLog(strResourceValue, "double grant");
  if (!entries) return false;
  std::vector<Change> changes;
  for (const auto& [id, amount] : *entries) {
    // Doubled as long long because twice 1500000000 does not fit in an int; Apply clamps the
    // resulting balance.
    if (id != xpIndex) changes.push_back({id, 2LL * amount});
  }
  return Apply(changes, true);
}

bool ResourcesData::AddResourceToBuy(const std::string& strResourceValue) {
  const auto entries = ResourceList::ParseOrLog(strResourceValue, "price");
  if (!entries) return false;
  std::vector<Change> changes;
  for (const auto& [id, amount] : *entries) {
    // Widened before the sign changes, since the negative of the smallest int does not fit in an
    // int.
    if (id != xpIndex) changes.push_back({id, -static_cast<long long>(amount)});
  }
  // The whole price must be payable: no currency goes below zero by a purchase.
  for (const auto& item : allResourceInfo) {
    long long total = item->amount;
    // Sums every entry of the currency before judging: with 100 coins, "1,60;1,60" comes to -20
    // and is refused, though each entry alone could be paid.
    for (const auto& change : changes) {
      if (change.resid == item->resid) total += change.delta;
    }
    if (total < 0) {
      spdlog::warn("[data] price \"{}\" exceeds the wallet; nothing charged", strResourceValue);
      return false;
    }
  }
  return Apply(changes, true);
}

// The last entry of the type wins, so "1,50;1,200" gives 200 for type 1. An unreadable list and a
// missing type both give 0.
int ResourcesData::GetAmountResource(const std::string& strResourceValue, int type) {
  const auto entries = ResourceList::ParseOrLog(strResourceValue, "amount lookup");
  int amount = 0;
  if (!entries) return amount;
  for (const auto& [id, value] : *entries) {
    if (id == type) amount = value;
  }
  return amount;
}

float ResourcesData::BucksValueForResource(int resid) const {
  for (const auto& item : allResourceInfo) {
    // The column counts hundredths: a stored 250 gives 2.5. Dividing by a float keeps the
    // fraction.
    if (item->resid == resid) return static_cast<float>(item->bucks_value) / 100.0f;
  }
  return 0.0f;
}

bool ResourcesData::CheckResourceAvailable(const std::string& strResourceValue, bool isShow) {
  const auto entries = ResourceList::ParseOrLog(strResourceValue, "price check");
  if (!entries) return false;
  // Stops at the first entry that is not covered, so one call shows at most one alert.
  for (const auto& [id, amount] : *entries) {
    if (!CheckResourceAvailable(id, amount, isShow)) {
      Log::L(std::to_string(id) + "........rsrc value......." + std::to_string(amount));
      Log::L("Resource Not Available!");
      return false;
    }
  }
  return true;
}

bool ResourcesData::CheckResourceAvailable(int resid, int amount, bool isShow) {
  if (AmountOfResources(resid) >= amount) return true;
  auto& hooks = WalletHooks::Current();
  if (isShow && hooks.showAlert) {
    // Tag 1 is what AlertViewCallBack tests for this alert, and the label order matches its button
    // numbers: 1 for BUY, 2 for LATER.
    hooks.showAlert(1, "Can't Purchase!", "You do not have enough resource to buy this item.",
                    {"BUY", "LATER"});
  }
  return false;
}

bool ResourcesData::CheckLevelAvailability(int itemLevel) {
  auto& hooks = WalletHooks::Current();
  const auto& user = AppDelegate::sharedManager().userInfo;
  // A missing user counts as level 0, so only items of level 0 or lower pass.
  const int level = user ? user->level : 0;
  if (level >= itemLevel) return true;
  if (hooks.showAlert) {
    hooks.showAlert(2, "Can't Purchase!", "You do not have enough level to buy this item.",
                    {"CLOSE"});
  }
  return false;
}

// Buttons count from 1. The answers are only logged; no purchase starts here.
void ResourcesData::AlertViewCallBack(int tag, int buttonIndex) {
  Log::L("ButtonIndex : " + std::to_string(buttonIndex));
  if (tag == 1 && buttonIndex == 1) Log::L("Buy resource.....");
  if (tag == 1 && buttonIndex == 2) Log::L("Later.......");
  if (tag == 2 && buttonIndex == 1) Log::L("Not enough Level, Closing...");
}
