// The VIP standing: level from points, the coin bonuses of a level, and VIP points that are saved
// with the purchase record, so the "VIPPoint" preference can always be brought back to them.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/CoreRun.h"
#include "engine/prefs/PrefStore.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/vip/VipPointsRecord.h"
#include "src/shop/vip/VipProgress.h"

namespace {

using VipRun = shelltest::CoreRun;

std::shared_ptr<DBVIPInfo> Row(int id, int points, const char* bonus) {
  auto row = std::make_shared<DBVIPInfo>();
  row->vip_id = id;
  row->vip_reach_points = points;
  row->dcnatk_bonus = bonus;
  return row;
}

TEST(VipLevels, TheLevelIsTheLastRowReachedInTableOrder) {
  const DBVIPInfo::List rows = {Row(0, 0, "0,0"), Row(1, 100, "1,1"), Row(2, 500, "5,5")};
  for (const auto& [points, level] : std::vector<std::tuple<int, int>>{
           {0, 0}, {99, 0}, {100, 1}, {499, 1}, {500, 2}, {1000000, 2}}) {
    SCOPED_TRACE(points);
    EXPECT_EQ(VipProgress::LevelForPoints(rows, points), level);
  }
  // A first row that already needs more points leaves the player at level 0.
  EXPECT_EQ(VipProgress::LevelForPoints({Row(1, 300, "5,5")}, 299), 0);
}

TEST(VipLevels, ABonusGivesAtLeastOneCoinAndHalfACoinCountsAsWhole) {
  for (const auto& [percent, amount, extra] : std::vector<std::tuple<float, int, int>>{
           {5, 40, 2}, {1, 40, 1}, {0, 40, 0}, {10, 5, 1}, {50, 3, 2}, {75, 1000, 750}}) {
    SCOPED_TRACE(testing::Message() << percent << "% of " << amount);
    EXPECT_EQ(VipProgress::ExtraCoins(percent, amount), extra);
  }
}

TEST_F(VipRun, TheShippedTableGivesTheBonusOfTheStoredLevel) {
  VipProgress& vip = VipProgress::Current();
  EXPECT_TRUE(vip.IsForceAdsEnable());
  EXPECT_EQ(vip.GetBrewlReward(40), 0);
  engine::PlayerPrefs::SetInt(VipProgress::tagVIPPoint, 1000);
  vip.SetVIPLevel();
  EXPECT_EQ(vip.GetVIPLevel(), 2);  // 1000 points reach "VIP 3"
  EXPECT_FALSE(vip.IsForceAdsEnable());
  EXPECT_FLOAT_EQ(vip.GetBrawlBonus(), 10.0f);
  EXPECT_EQ(vip.GetBrewlReward(40), 4);
  EXPECT_EQ(vip.GetSnipeReward(5), 1);
  // A level that the table does not hold gives no bonus.
  engine::PlayerPrefs::SetInt(VipProgress::tagVIPLevel, 42);
  EXPECT_FLOAT_EQ(vip.GetSnipeBonus(), 0.0f);
}

TEST_F(VipRun, PointsRolledBackWithTheirPurchaseRecordAreNotCounted) {
  SQLite::Database& player = DatabaseManager::Player();
  {
    db::Transaction tx(player);
    VipPointsRecord::Add(900);
  }  // not committed
  EXPECT_FALSE(VipPointsRecord::Total().has_value());
  {
    db::Transaction tx(player);
    VipPointsRecord::Add(900);
    tx.Commit();
  }
  EXPECT_EQ(VipPointsRecord::Total(), 900);
}

TEST_F(VipRun, AStopBetweenTheRecordAndThePreferenceIsMadeGoodAtTheNextStart) {
  engine::PlayerPrefs::SetInt(VipProgress::tagVIPPoint, 200);  // from before the record existed
  {
    db::Transaction tx(DatabaseManager::Player());
    VipPointsRecord::Add(300);
    tx.Commit();
  }
  // The run stops here: the preference was never told.
  Restart();
  VipProgress& vip = VipProgress::Current();
  EXPECT_EQ(vip.GetVIPPoint(), 200);
  vip.SyncWithRecords();
  EXPECT_EQ(vip.GetVIPPoint(), 500);
  EXPECT_EQ(vip.GetVIPLevel(), 1);
  // Telling it again (the hook after the commit) changes nothing: the total is set, not added.
  vip.SetVIPPoint(300);
  vip.SyncWithRecords();
  EXPECT_EQ(vip.GetVIPPoint(), 500);
}

TEST_F(VipRun, WhileTheFeatureIsOffPurchasesAddNoPoints) {
  VipProgress& vip = VipProgress::Current();
  vip.isVIPEnable = 0;
  vip.SetVIPPoint(5000);
  EXPECT_EQ(vip.GetVIPPoint(), 0);
  EXPECT_EQ(vip.GetVIPLevel(), 0);
}

}  // namespace
