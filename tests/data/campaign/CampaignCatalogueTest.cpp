/*
 * Checks how map and battle rows are found by id, by category and by map, and how an opponent team
 * is parsed from text. Each fixture test gets its own data folder and a started run, since the
 * lookups are static and take no database argument. The parser works on its text alone, so its
 * test does without the fixture.
 */
#include <gtest/gtest.h>

#include "data/campaign/CatalogueRun.h"
#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/campaign/DBMapInfo.h"

namespace {

using catalogue_test::CatalogueRun;

// Rows go in out of id order, maps as 2, 1, 3 and battles as 3, 1, 2, so insertion order cannot
// pass for ascending id. Map 5 has no battles, which gives the empty-list case.
const char* kGameData =
    "INSERT INTO map_info (map_id, map_name, category) VALUES (2, 'Kelp', 1), (1, 'Reef', 1),"
    " (3, 'Trench', 1), (4, 'Arena', 2), (5, 'Empty', 1);"
    "INSERT INTO battle_info (battle_id, map_id, fighter_info, reward_value, c1) VALUES"
    " (3, 1, '2808,1', '1,30', '2'), (1, 1, '2808,1;2810,2', '1,10', '1'), (2, 1, '2808,2', "
    "'1,20', '1'),"
    " (4, 2, '2810,3', '1,40', '3');";
// The player file's copy of map_info answers ids the catalogue lacks.
const char* kPlayer = "INSERT INTO map_info (map_id, map_name, category) VALUES (9, 'Old', 1);";

class CampaignCatalogueTest : public ::testing::Test {
 protected:
  CampaignCatalogueTest() : run_(kGameData, kPlayer) { run_.Start(); }
  CatalogueRun run_;
};

TEST_F(CampaignCatalogueTest, MapsByCategoryInAscendingIdSharedObjects) {
  const auto campaign = DBMapInfo::GetAllMapInfo(1);
  ASSERT_EQ(campaign.size(), 4u);
  EXPECT_EQ(campaign[0]->map_id, 1);
  EXPECT_EQ(campaign[1]->map_id, 2);
  EXPECT_EQ(campaign[2]->map_id, 3);
  ASSERT_EQ(DBMapInfo::GetAllMapInfo(2).size(), 1u);
  EXPECT_EQ(DBMapInfo::GetAllMapInfo(2)[0]->map_id, 4);

  // Comparing addresses rather than contents shows that repeated lookups hand out one object, so a
  // change made through one pointer is seen through the other.
  EXPECT_EQ(DBMapInfo::GetMapInfo(2).get(), DBMapInfo::GetMapInfo(2).get());
  EXPECT_EQ(&DBMapInfo::GetAllMapInfo(), &DBMapInfo::GetAllMapInfo());
  // A missing id is read from the player copy; with no row there either it stays empty.
  EXPECT_EQ(*DBMapInfo::GetMapInfo(9)->map_name, "Old");
  const auto none = DBMapInfo::GetMapInfo(42);
  EXPECT_EQ(none->map_id, 0);
  EXPECT_FALSE(none->map_name.has_value());
  EXPECT_EQ(*DBMapInfo::Create().map_name, "0");
}

TEST_F(CampaignCatalogueTest, BattlesPerMapAscendingAndUnknownBattleDefaults) {
  const auto battles = DBBattleInfo::GetAllBattleInfo(1);
  ASSERT_EQ(battles.size(), 3u);
  EXPECT_EQ(battles[0]->battle_id, 1);
  EXPECT_EQ(battles[2]->battle_id, 3);
  // The row of battle 1 holds '1' in its c1 column, and that is the text expected from bgNo.
  EXPECT_EQ(*battles[0]->bgNo, "1");
  EXPECT_TRUE(DBBattleInfo::GetAllBattleInfo(5).empty());

  const auto missing = DBBattleInfo::GetBattleFromBattleId(99);
  EXPECT_EQ(missing->battle_id, 0);
  EXPECT_EQ(*missing->reward_value, "0");
  EXPECT_FALSE(missing->loot_value.has_value());
  EXPECT_EQ(DBBattleInfo::GetBattleFromBattleId(4).get(),
            DBBattleInfo::GetAllBattleInfo(2)[0].get());
}

TEST(OpponentTeamTest, FirstSixPiecesCountAndMalformedOnesAreSkipped) {
  struct Case {
    const char* text;
    std::vector<int> products;
  };
  // In the third row x is no number and 3,1,9 has three fields, so both drop out and only 1 and 4
  // remain.
  const Case cases[] = {
      {"1,1;2,1;3,1;4,1;5,1;6,1;7,1;8,1", {1, 2, 3, 4, 5, 6}},
      {"1,1;2;3,1;4,1;5,1;6,1;7,1", {1, 3, 4, 5, 6}},  // piece 7 stays out: only six are read
      {"1,1;x,2;3,1,9;;4,5", {1, 4}},                  // empty pieces do not count
      {"0", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto team = DBBattleInfo::ParseOpponentTeam(c.text, 6);
    std::vector<int> products;
    for (const auto& entry : team) products.push_back(entry.productId);
    EXPECT_EQ(products, c.products) << c.text;
  }
  const auto team = DBBattleInfo::ParseOpponentTeam("2808,3;2810,12", 6);
  ASSERT_EQ(team.size(), 2u);
  EXPECT_EQ(team[1].level, 12);
}

}  // namespace
