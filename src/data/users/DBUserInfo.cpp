/*
 * Keeps the user model, its row and its derived experience fields in step. Loading and saving both
 * end by recomputing the derived fields from the levels table. A level change builds on the same
 * save, wrapped in a transaction together with the food reward, and restores the model in memory
 * if anything throws.
 */
#include "src/data/users/DBUserInfo.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Transaction.h"
#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/resources/WalletHooks.h"
#include "src/data/users/levels.h"
#include "src/data/users/users.h"

namespace {
constexpr int kFoodLevel = 3;
constexpr int kFoodBonus = 110;

// The sum is formed in 64 bits and then clamped, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

std::shared_ptr<DBUserInfo> DBUserInfo::Create() {
  return std::make_shared<DBUserInfo>();
}

std::shared_ptr<DBUserInfo> DBUserInfo::Create(int primarykey) {
  auto model = std::make_shared<DBUserInfo>();
  model->Init(primarykey);
  return model;
}

bool DBUserInfo::Init(int primarykey) {
  db::ReadInto(DatabaseManager::Player(), db::Select<users>().Where(&users::uid, primarykey),
               *this);
  // Must follow the read, since it works from the level and experience just loaded.
  UpdateExperienceFields();
  return true;
}

int DBUserInfo::InsertIntoDatabase() const {
  return db::InsertModel<users>(DatabaseManager::Player(), *this);
}

void DBUserInfo::UpdateDatabase(bool isScorebarUpdate) {
  db::UpdateModel<users>(DatabaseManager::Player(), *this);
  UpdateExperienceFields();
  auto& hooks = WalletHooks::Current();
  // The hook is optional, so it is tested before the call.
  if (isScorebarUpdate && hooks.refreshLevelScoreBar) hooks.refreshLevelScoreBar();
}

int DBUserInfo::UpdateLevel(int resultLevel, bool isScoreBarUpdate) {
  auto& player = DatabaseManager::Player();
  // The level's rewards (the top row's bonus, the food of level 3) come with reaching a new level
  // only: a repeated or lower level is stored but pays nothing again.
  const bool reached = resultLevel > level;
  int bonusCoins = 0;
  int bonusBucks = 0;
  if (reached) {
    for (const auto& top :
         db::Table<levels>::Raw(player, "SELECT * FROM levels ORDER BY levelid DESC LIMIT 1")) {
      // Only the row with the highest levelid counts here; reaching a lower level before its
      // experience is met adds no coins or bucks.
      if (experience >= top.experience) {
        bonusCoins = top.bonous_Coins;
        bonusBucks = top.bonous_bucks;
      }
    }
  }
  // A rollback restores the rows but not this object, so its fields are copied before they change.
  const DBUserInfo before = *this;
  // Going from level 2 to 3 gives 110, while going from 2 to 4 gives 0, because only the resulting
  // level is compared.
  const int food = reached && resultLevel == kFoodLevel ? kFoodBonus : 0;
  try {
    db::Transaction tx(player);
    if (food > 0 &&
        !ResourcesData::sharedManager().AddResource(foodsIndex, food, isScoreBarUpdate)) {
      // Throwing leaves the block before Commit, so a failed food reward also stops the level from
      // being stored.
      throw std::runtime_error("the level food was not saved");
    }
    level = resultLevel;
    coins = SaturatingAdd(coins, bonusCoins);
    bucks = SaturatingAdd(bucks, bonusBucks);
    UpdateDatabase(isScoreBarUpdate);
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[data] level change to {} not saved: {}", resultLevel, e.what());
    *this = before;
    // The transaction object was destroyed on leaving the try block, so the resources are reloaded
    // after the rollback.
    ResourcesData::sharedManager().LoadData();
    throw;
  }
  return food;
}

void DBUserInfo::UpdateExperienceFields() {
  const auto rows = db::Table<levels>::All(DatabaseManager::Player());
  int a = 1;
  for (const auto& row : rows) {
    if (row.levelid == level) {
      exp_current = SaturatingAdd(experience, -row.levelid);
      a = row.levelid;
    }
  }
  if (level <= 1) exp_current = experience;
  for (const auto& row : rows) {
    if (row.levelid == SaturatingAdd(level, 1)) exp_remain = SaturatingAdd(row.experience, -a);
  }
}
