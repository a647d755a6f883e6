/*
 * Runs the home start's user loading and checks what it leaves in the player database, in the
 * preferences and in AppDelegate. A test calls HomeStart for one launch and Restart before the
 * next, so rows and preferences written by the first launch are what the second one finds. The
 * cases cover a first start, a plain later start, a lost creature selection and a creature that
 * cannot be created. The last test exercises the version check alone, without loading a user.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "core/CoreRun.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Table.h"
#include "src/data/fighters/my_fighter.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/my_product.h"
#include "src/data/users/DBUserInfo.h"
#include "src/data/users/users.h"
#include "src/core/AppDelegate.h"

namespace {

using engine::PlayerPrefs;
using shelltest::CoreRun;
using shelltest::kWallClock;

class LoadUserInfoRun : public CoreRun {
 protected:
  // The home start's first steps: the version check, then the user row.
  void HomeStart() {
    // The check is evaluated as the argument, so it has finished before LoadUserInfo's body runs.
    // Its answer must be handed on, because asking again in the same run gives false.
    AppDelegate::sharedManager().LoadUserInfo(DatabaseManager::CanReplaceDBFile());
  }
  std::vector<users> Users() { return db::Table<users>::All(DatabaseManager::Player()); }
  std::vector<my_product> Creatures() {
    return db::Table<my_product>::All(DatabaseManager::Player());
  }
};

TEST_F(LoadUserInfoRun, FirstStartCreatesTheDefaultUserAndCreature2808) {
  HomeStart();
  const auto rows = Users();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[0].coins, 1800);
  EXPECT_EQ(rows[0].bucks, 24);
  EXPECT_EQ(rows[0].experience, 0);
  EXPECT_EQ(rows[0].active_screenid, 1);
  EXPECT_EQ(rows[0].UDID.value_or(""), "deviceUDID");
  EXPECT_EQ(rows[0].last_visited, kWallClock);

  const auto& app = AppDelegate::sharedManager();
  ASSERT_TRUE(app.userInfo);
  // The user in memory has to be the stored row, not a second one built beside it.
  EXPECT_EQ(app.userInfo->uid, rows[0].uid);
  EXPECT_EQ(app.userInfo->level, 1);
  EXPECT_EQ(app.userInfo->exp_remain, 47);

  const auto creatures = Creatures();
  ASSERT_EQ(creatures.size(), 1u);
  EXPECT_EQ(creatures[0].productid, 2808);
  EXPECT_EQ(creatures[0].my_level, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedProdcutId"), 2808);
  EXPECT_EQ(db::Table<my_fighter>::All(DatabaseManager::Player()).size(), 1u);
}

TEST_F(LoadUserInfoRun, LaterStartsOnlyUpdateTheLastVisit) {
  HomeStart();
  const auto first = Users();
  // The clock moves on by 3600 so that the second visit differs from the first; at an unchanged
  // time the test would pass even if nothing were written.
  Restart("1.0", kWallClock + 3600);
  HomeStart();
  const auto second = Users();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].uid, first[0].uid);
  EXPECT_EQ(second[0].last_visited, kWallClock + 3600);
  EXPECT_EQ(second[0].coins, first[0].coins);
  EXPECT_EQ(second[0].level, first[0].level);
  EXPECT_EQ(Creatures().size(), 1u);
  EXPECT_EQ(AppDelegate::sharedManager().selectedTankIndex, 0);  // active_screenid 1 - 1
}

TEST_F(LoadUserInfoRun, ALostSelectionIsSetBackToTheStartingCreature) {
  HomeStart();
  // Only the preference goes; the creature's row stays. The next start must repair the selection
  // without creating a second creature.
  PlayerPrefs::DeleteKey("SelectedProdcutId");
  Restart();
  HomeStart();
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedProdcutId"), 2808);
  EXPECT_EQ(Creatures().size(), 1u);
}

TEST_F(LoadUserInfoRun, TheDefaultUserIsNotSavedWithoutItsCreature) {
  // A starting creature the catalogue does not hold cannot be created: the new user row is rolled
  // back with it, so the next start creates both instead of a user without a creature.
  AppDelegate::sharedManager().startProductId = 999999;
  HomeStart();
  EXPECT_TRUE(Users().empty());
  EXPECT_TRUE(Creatures().empty());
  // Even after the rollback a user at level 1 is in memory, with no row behind it.
  ASSERT_TRUE(AppDelegate::sharedManager().userInfo);
  EXPECT_EQ(AppDelegate::sharedManager().userInfo->level, 1);

  // startProductId is not put back by hand: the restart has to bring back the usual value, since
  // the next start creates 2808.
  Restart();
  HomeStart();
  EXPECT_EQ(Users().size(), 1u);
  ASSERT_EQ(Creatures().size(), 1u);
  EXPECT_EQ(Creatures()[0].productid, 2808);
}

TEST_F(LoadUserInfoRun, VersionCheckReadsTheVersionAsOneDecimalNumber) {
  struct Step {
    std::string version;
    bool replace;
  };
  // 1.10 reads as 1.1, lower than 1.9: moving from 1.9 to 1.10 replaces nothing.
  const std::vector<Step> steps = {{"1.0", false}, {"1.2", true},   {"1.2", false},
                                   {"1.9", true},  {"1.10", false}, {"2.0", true}};
  // This is the stored version the first step is compared with: 1.0 against 1.0 replaces nothing,
  // then 1.2 against 1.0 does.
  PlayerPrefs::SetFloat("DBversion", 1.0f);
  for (const auto& step : steps) {
    Restart(step.version);
    EXPECT_EQ(DatabaseManager::CanReplaceDBFile(), step.replace) << step.version;
    // Only the first check of a run after an update answers true.
    EXPECT_FALSE(DatabaseManager::CanReplaceDBFile()) << step.version;
  }
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DBversion"), 2.0f);
}

}  // namespace
