// The part of the app state that reads and writes the player's user row: it lives with the user
// data, since the app state core sits below the data layer.
#include <spdlog/spdlog.h>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/StorageFaults.h"
#include "src/data/db/Table.h"
#include "src/data/db/Transaction.h"
#include "src/data/products/ProductData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/data/users/users.h"

void AppDelegate::LoadUserInfo(bool replaceDBFile) {
  const auto now = static_cast<int>(GetTime());
  userInfo.reset();
  auto& faults = db::StorageFaults::Current();
  try {
    SQLite::Database& player = DatabaseManager::sharedManager(replaceDBFile).databaseDocument();
    const auto rows = db::Table<users>::All(player);
    // A read the storage failed is no empty table: nothing is written on the strength of it.
    if (faults.raised()) {
      userInfo = DBUserInfo::Create();  // shown for the rest of this frame only, never saved
      return;
    }
    if (!rows.empty()) {
      userInfo = DBUserInfo::Create(rows.front().uid);
      selectedTankIndex = userInfo->active_screenid - 1;
      userInfo->last_visited = now;
      userInfo->UpdateDatabase(false);
    } else {
      CreateDefaultUser(player);
    }
  } catch (const SQLite::Exception& e) {
    faults.Report("cannot load the player from", db::StorageFaults::PlayerFile(), e);
    if (!userInfo) userInfo = DBUserInfo::Create();
    return;
  }
  if (engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0) == 0) {
    engine::PlayerPrefs::SetInt(Constants::SelectedProductId, startProductId);
  }
}

void AppDelegate::CreateDefaultUser(SQLite::Database& player) {
  auto fresh = DBUserInfo::Create();
  fresh->level = 1;
  fresh->coins = 1800;
  fresh->bucks = 24;
  fresh->experience = 0;
  fresh->active_screenid = 1;
  fresh->UDID = "deviceUDID";
  fresh->last_visited = static_cast<int>(GetTime());
  fresh->exp_current = 0;
  fresh->exp_remain = 47;

  // The user row and the starting creature are one write: a run that stops in between leaves
  // neither, and the next start creates both.
  db::Transaction transaction(player);
  const int uid = fresh->InsertIntoDatabase();
  userInfo = DBUserInfo::Create(uid);
  if (!AddDefaultObjects()) {
    spdlog::error(
        "AppDelegate: the starting creature {} could not be created; the new user is not "
        "saved and the next start tries again",
        startProductId);
    fresh->uid = 0;
    userInfo = fresh;  // this run still has a user to show
    return;            // rolls back
  }
  transaction.Commit();
}

bool AppDelegate::AddDefaultObjects() {
  if (!ProductData::CreateProductInDatabase(startProductId, false, 1, "")) return false;
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, startProductId);
  return true;
}
