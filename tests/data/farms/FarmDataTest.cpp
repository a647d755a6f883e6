/*
 * Checks the farm catalogue, the parsing of its percentage text and the purchase of farms.
 * Catalogue rows come from the game data, bought farms go to my_farm in the player file, and
 * allFarmData in AppDelegate keeps a model for each of them; the tests compare that list with the
 * rows. A new run begins with the list empty until ReloadFarmData fills it from the table.
 */
#include <gtest/gtest.h>

#include "data/campaign/CatalogueRun.h"
#include "src/data/farms/FarmData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/core/AppDelegate.h"

namespace {

using catalogue_test::CatalogueRun;

const char* kGameData =
    "INSERT INTO farm_info (farm_id, farm_name, farm_type, level_id, buy_price, collect_amount,"
    " experience, farm_factor) VALUES"
    " (11, 'Kelp bed', 0, 1, '1,125', '2,35', 10, '100_150_50_100'),"
    " (12, 'Clam ring', 0, 2, '1,500', '2,80', 5, '100_120_90'),"
    " (13, 'Deco', 1, 3, '3,5', '2,abc', 0, '100_x_90_100');";

class FarmDataTest : public ::testing::Test {
 protected:
  FarmDataTest() : run_(kGameData, catalogue_test::StartingPlayerRows()) { run_.Start(); }
  int Coins() const { return run_.QueryInt("SELECT amount FROM resources WHERE resid = 1"); }
  CatalogueRun run_;
};

TEST(FoodDataFactorTest, FourPercentagesOrFactorsOfOne) {
  struct Case {
    const char* text;
    float time, food, price, exp;
  };
  // Empty pieces are dropped, so "100__150_50_100" still has four values. Three values, or one
  // that is not a number, turn all four factors into 1, not just the bad one.
  for (const Case& c :
       {Case{"100_120_90_100", 1.0f, 1.2f, 0.9f, 1.0f}, Case{"100_120_90", 1, 1, 1, 1},
        Case{"0", 1, 1, 1, 1}, Case{"100__150_50_100", 1.0f, 1.5f, 0.5f, 1.0f},
        Case{"100_x_90_100", 1, 1, 1, 1}}) {
    const auto f = FoodDataFactor::Create(c.text);
    EXPECT_FLOAT_EQ(f.timeFactor, c.time) << c.text;
    EXPECT_FLOAT_EQ(f.foodFactor, c.food) << c.text;
    EXPECT_FLOAT_EQ(f.priceFactor, c.price) << c.text;
    EXPECT_FLOAT_EQ(f.expFactor, c.exp) << c.text;
  }
}

TEST_F(FarmDataTest, CatalogueByTypeAndUnknownIdIsEmpty) {
  EXPECT_EQ(DBFarmInfo::GetAllFarmInfo().size(), 3u);
  ASSERT_EQ(DBFarmInfo::GetAllFarmInfo(0).size(), 2u);
  EXPECT_EQ(DBFarmInfo::GetAllFarmInfo(1)[0]->farm_id, 13);
  // The pointers are equal because the lookup by id hands out the catalogue's own object, so a
  // change through one is seen through the other.
  EXPECT_EQ(DBFarmInfo::GetFarmInfo(12).get(), DBFarmInfo::GetAllFarmInfo()[1].get());
  EXPECT_EQ(DBFarmInfo::GetFarmInfo(99)->farm_id, 0);
}

TEST_F(FarmDataTest, BuyingStoresRowsAndEachModelHoldsItsOwnRow) {
  const int first = FarmData::CreateFarmInDatabase(11, FarmTile{2.9f, -1.7f});
  const int second = FarmData::CreateFarmInDatabase(11, FarmTile{0, 0});
  EXPECT_NE(first, second);
  const auto& farms = AppDelegate::sharedManager().allFarmData;
  ASSERT_EQ(farms.size(), 2u);
  EXPECT_EQ(farms[0]->myFarm.my_farmid, first);
  EXPECT_EQ(farms[1]->myFarm.my_farmid, second);
  // The tile is cut toward zero, so 2.9 becomes 2 and -1.7 becomes -1, not -2.
  EXPECT_EQ(farms[0]->myFarm.tilex, 2);
  EXPECT_EQ(farms[0]->myFarm.tiley, -1);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_farm WHERE screenid = 1 AND my_level = 1"), 2);

  // An id the catalogue lacks stores nothing.
  EXPECT_EQ(FarmData::CreateFarmInDatabase(99, FarmTile{}), 0);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_farm"), 2);

  // A later run starts with an empty list; a reload brings back every stored farm by its row.
  run_.Start();
  EXPECT_TRUE(AppDelegate::sharedManager().allFarmData.empty());
  FarmData::ReloadFarmData();
  ASSERT_EQ(AppDelegate::sharedManager().allFarmData.size(), 2u);
  EXPECT_EQ(AppDelegate::sharedManager().allFarmData[0]->myFarm.my_farmid, first);
}

TEST_F(FarmDataTest, FoodCalculationsRoundAsStated) {
  FarmData::CreateFarmInDatabase(11, FarmTile{});
  const FarmData& farm = *AppDelegate::sharedManager().allFarmData[0];
  const DBFarmInfo& kelp = *DBFarmInfo::GetFarmInfo(11);
  // 35 * 1.5 = 52.5 gives 53 and 125 * 0.5 = 62.5 gives 63, so halves go up.
  EXPECT_EQ(farm.FoodValueForFoodInfo(kelp), 53);
  EXPECT_EQ(farm.BuyPriceForFoodInfo(kelp), 63);
  EXPECT_EQ(farm.ExperienceForFoodInfo(kelp), 12);
  // A pair whose amount is not a number counts 0.
  EXPECT_EQ(farm.FoodValueForFoodInfo(*DBFarmInfo::GetFarmInfo(13)), 0);
}

TEST_F(FarmDataTest, BuyingChargesAndCreatesTogetherOrNotAtAll) {
  // The price charged is the text passed in, not the catalogue's 125: 1000 - 500 leaves 500.
  EXPECT_GT(FarmData::BuyFarm(11, FarmTile{}, "1,500"), 0);
  EXPECT_EQ(Coins(), 500);
  struct Case {
    int farm;
    const char* price;
  };
  // 600 is more than the 500 left, "1,1,1" is not a pair, and farm 99 is affordable but unknown;
  // each returns 0 and leaves the coins alone.
  for (const Case& c : {Case{11, "1,600"}, Case{11, "1,1,1"}, Case{99, "1,5"}})
    EXPECT_EQ(FarmData::BuyFarm(c.farm, FarmTile{}, c.price), 0) << c.price;
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_farm"), 1);
  EXPECT_EQ(AppDelegate::sharedManager().allFarmData.size(), 1u);
}

}  // namespace
