/*
 * Checks the arithmetic behind the idle reward and the layout rules of the campaign map. Elapsed
 * seconds are limited first and then multiplied by per-second rates read from a pair list; map
 * positions are read from text and depend on the orientation.
 */
#include <gtest/gtest.h>

#include "src/village/map/CampaignMapRules.h"
#include "src/village/map/IdleReward.h"

namespace {

using village::CampaignMapRules;
using village::IdleReward;

TEST(IdleRewardTest, ElapsedTimeIsNeverNegativeAndCappedAtThreeHours) {
  // The current time comes first, the last claim second.
  EXPECT_EQ(IdleReward::ElapsedSeconds(1000, 900), 100);
  EXPECT_EQ(IdleReward::ElapsedSeconds(1700000000, 0), 10800);  // never claimed
  EXPECT_EQ(IdleReward::ElapsedSeconds(500, 900), 0);           // the clock went back
  EXPECT_EQ(IdleReward::ElapsedSeconds(20000, 9200), 10800);
}

TEST(IdleRewardTest, AmountsUseTheRatesOfEachKindAndIgnoreBucks) {
  // Each rate is multiplied by the 100 seconds: coins 2 * 100, foods 1 * 100, and 3 * 100 for
  // resource -1, which is XP. The pair of resource 3 adds to none of them.
  const auto a = IdleReward::Amounts("1,2;2,1;3,50;-1,3", 100);
  EXPECT_EQ(a.coinsValue, 200);
  EXPECT_EQ(a.foodsValue, 100);
  EXPECT_EQ(a.xpValue, 300);
  EXPECT_EQ(IdleReward::Amounts("junk", 100).coinsValue, 0);
  EXPECT_EQ(IdleReward::Amounts("1,2", 0).coinsValue, 0);
  EXPECT_EQ(IdleReward::RateBattleId(-1), 1);
  EXPECT_EQ(IdleReward::RateBattleId(1), 1);
  EXPECT_EQ(IdleReward::RateBattleId(7), 7);
}

TEST(CampaignMapRulesTest, PositionsPagesAndBackgrounds) {
  // Portrait takes x from the second number of the pair; landscape uses the pair as written.
  const auto p = CampaignMapRules::BattlePosition(10, "100,300", true);
  EXPECT_FLOAT_EQ(p.x, 300);
  EXPECT_FLOAT_EQ(p.y, 1500);
  const auto landscape = CampaignMapRules::BattlePosition(3, "100,300", false);
  EXPECT_FLOAT_EQ(landscape.x, 100);
  EXPECT_FLOAT_EQ(landscape.y, 300);
  for (const char* bad : {"0", "", "1,2,3", "a,b"}) {
    const auto none = CampaignMapRules::BattlePosition(4, bad, true);
    EXPECT_FLOAT_EQ(none.x, 0) << bad;
    EXPECT_FLOAT_EQ(none.y, 0) << bad;
  }
  // Maps 1 to 4 use the odd numbers 1 to 7, and the maps after them fall back to 1.
  const int expected[] = {1, 3, 5, 7, 1, 1};
  for (int map = 1; map <= 6; ++map)
    EXPECT_EQ(CampaignMapRules::BackgroundNumber(map), expected[map - 1]) << map;
}

}  // namespace
