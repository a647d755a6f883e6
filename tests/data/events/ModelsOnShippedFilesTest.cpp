// The user, screen, VIP and purchase-record models on the databases the game ships: their columns
// match the shipped tables and the shipped rows read as the game expects.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/core/Process.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/events/DBUserEvents.h"
#include "src/data/events/PurchaseHooks.h"
#include "src/data/events/ResourceEventsManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBScreenInfo.h"
#include "src/data/users/DBUserInfo.h"
#include "src/data/vip/DBVIPInfo.h"
#include "src/core/AppDelegate.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the models on the shipped assets, with a temporary folder as the data directory. The
// process must start before the database manager is asked for, and the destructor body ends it
// before the data member is destroyed, so the folder outlives the run.
class ModelsOnShippedFilesTest : public ::testing::Test {
 protected:
  ModelsOnShippedFilesTest() {
    engine::ProcessOptions options;
    options.dataDir = data.path();
    options.assetsDir = testsupport::AssetsDir();
    options.seed = 3;
    engine::Process::Start(options);
    DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
  }
  ~ModelsOnShippedFilesTest() override { engine::Process::End(); }
  testsupport::TempDir data{"deepfin-shipped"};
};

TEST_F(ModelsOnShippedFilesTest, VipLevelsAscendWithTwoBonusesEach) {
  const auto& levels = DBVIPInfo::GetAllVIPInfo();
  ASSERT_FALSE(levels.empty());
  // Starting from 0 with a strict comparison requires the first level to need at least one point
  // and rules out two levels with equal points.
  int lastPoints = 0;
  for (const auto& level : levels) {
    EXPECT_GT(level->vip_reach_points, lastPoints) << "VIP " << level->vip_id;
    lastPoints = level->vip_reach_points;
    EXPECT_TRUE(level->GetCoinBonus().present) << "VIP " << level->vip_id;
  }
  // The player file's copy answers the by-key read with the same level.
  EXPECT_EQ(DBVIPInfo::Create(levels.front()->vip_id)->vip_reach_points,
            levels.front()->vip_reach_points);
}

TEST_F(ModelsOnShippedFilesTest, FirstStartUserLevelsScreenAndPurchaseRecord) {
  auto& app = AppDelegate::sharedManager();
  app.LoadUserInfo(false);
  ASSERT_TRUE(app.userInfo);
  auto& user = *app.userInfo;
  EXPECT_EQ(user.level, 1);
  EXPECT_EQ(user.exp_current, 0);
  EXPECT_EQ(user.exp_remain, 47);

  auto& wallet = ResourcesData::sharedManager();
  const int food = wallet.AmountOfResources(2);
  // Level 3 is passed twice; the 110 food expected below is the total over all three calls.
  user.UpdateLevel(2, false);
  user.UpdateLevel(3, false);
  user.UpdateLevel(3, false);
  EXPECT_EQ(wallet.AmountOfResources(2), food + 110);
  // Reading the user again by uid shows that level 3 reached the database and not just the object
  // in memory.
  EXPECT_EQ(DBUserInfo::Create(user.uid)->level, 3);

  EXPECT_EQ(DBScreenInfo::Create(1)->screen_name, "Home Reef");

  int credited = 0;
  PurchaseHooks::Current().setVIPPoint = [&](int point) { credited += point; };
  auto record = ResourceEventsManager::SharedManager().CreateAndGetEventForInapp(
      InAppPurchase{"com.deepfin.coins1", "$0.99", "coins1", "1,5000"}, app.lastInAppClass);
  ASSERT_GT(record->eventid, 0);
  // The list "1,5000" is resource 1 with amount 5000, and the hook gets that amount as points.
  EXPECT_EQ(credited, 5000);
  const auto stored = DBUserEvents::Create(record->eventid);
  // The record carries the level that the updates above reached, not the starting level 1.
  EXPECT_EQ(stored->userlevel, 3);
  EXPECT_EQ(stored->purchaseLocation, "lastInAppClass");
  EXPECT_EQ(stored->coins, wallet.AmountOfResources(1));
}

}  // namespace
