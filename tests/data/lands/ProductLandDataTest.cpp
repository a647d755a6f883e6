/*
 * Checks land definitions, placed lands, the creatures put on them and the purchase of a land.
 * Definitions sit in products_land and placed lands in my_products_land; AppDelegate holds the
 * placed lands and the owned creatures in two lists, and AddProductInProductLand links them by
 * list index while the stored text keeps creature ids. The last test forks a child that kills
 * itself in the middle of a purchase, so the parent closes its run before the fork and opens it
 * again afterwards.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/campaign/CatalogueRun.h"
#include "src/core/AppDelegate.h"
#include "src/data/lands/ProductLandData.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"

namespace {

using catalogue_test::CatalogueRun;

const char* kPlayer =
    "INSERT INTO products_land (products_landid, elementid, land_name, level_id, buy_coins,"
    " product_limit, c1, c2) VALUES (1, 3, 'Coral Gate', 5, 100, 4, 2, 1),"
    " (2, -1, 'Open Water', 1, 50, 2, 0, 0), (3, 0, 'Sand Bar', 3, 70, 2, 0, 0),"
    " (4, 3, 'Fire Vent', 2, 90, 3, 0, 0);";

class ProductLandDataTest : public ::testing::Test {
 protected:
  ProductLandDataTest() : run_("", std::string(kPlayer) + catalogue_test::StartingPlayerRows()) {
    run_.Start();
  }
  // Builds a creature in memory only, with an id and no row in the database, which is enough for
  // the placement calls.
  static std::shared_ptr<ProductData> Owned(int myProductId) {
    auto data = std::make_shared<ProductData>();
    data->myProduct = std::make_shared<DBMyProduct>();
    data->myProduct->my_productid = myProductId;
    return data;
  }
  CatalogueRun run_;
};

TEST_F(ProductLandDataTest, DefinitionsByLevelWhateverTheirElement) {
  std::vector<int> ids;
  for (const auto& land : DBProductsLandInfo::AllProductsLand())
    ids.push_back(land->products_landid);
  // Levels 1, 2, 3 and 5 belong to ids 2, 4, 3 and 1, and lands with element -1 or 0 are listed
  // too.
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
  // Index 3 is land 1, whose c1 is 2 and product_limit 4; the capacity matches c1.
  EXPECT_EQ(DBProductsLandInfo::AllProductsLand()[3]->capacity, 2);
  EXPECT_EQ(DBProductsLandInfo::allProductsLandWithElement(3).size(), 2u);
}

TEST_F(ProductLandDataTest, NewLandRowsAndTheElementlessLandsEmptyLimit) {
  const int coral = ProductLandData::CreateProductLandInDatabase(1, LandTile{3.7f, 1.2f});
  const int open = ProductLandData::CreateProductLandInDatabase(2, LandTile{});
  // An unknown definition still creates a placed land here, stored with product_landid 0, while
  // BuyProductLand refuses the same id.
  const int ghost = ProductLandData::CreateProductLandInDatabase(77, LandTile{});
  const auto& lands = AppDelegate::sharedManager().allProductLandData;
  ASSERT_EQ(lands.size(), 3u);
  const auto& row = lands[0]->myProductLand;
  EXPECT_EQ(row.my_product_landid, coral);
  EXPECT_EQ(*row.my_productid, "0");
  EXPECT_EQ(row.land_level, 1);
  EXPECT_EQ(row.screenid, 0);
  EXPECT_EQ(row.tilex, 3);
  EXPECT_EQ(*row.last_time_coin_collection, "1700000000");
  EXPECT_EQ(*row.product_limit, "0");
  EXPECT_EQ(*lands[0]->productLandInfo.land_name, "Coral Gate");
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_products_land WHERE my_product_landid = " +
                          std::to_string(open) + " AND c2 IS NULL"),
            1);
  EXPECT_EQ(run_.QueryInt("SELECT product_landid FROM my_products_land WHERE my_product_landid = " +
                          std::to_string(ghost)),
            0);

  // The literal listing sees every placed land.
  EXPECT_EQ(DBMyProductsLand::AllActiveProductLands().size(), 3u);
  // Only the Coral Gate has element 3: Open Water has -1 and the unknown land has no definition.
  EXPECT_EQ(DBMyProductsLand::allActiveProductLandsWithElementId(3).size(), 1u);
}

TEST_F(ProductLandDataTest, PlacedCreaturesAreListedAndFound) {
  auto& app = AppDelegate::sharedManager();
  app.allProductData = {Owned(7), Owned(12), Owned(30)};
  ProductLandData::CreateProductLandInDatabase(1, LandTile{});
  // Both arguments are list indexes: creature 0 has id 7 and creature 1 has id 12, which gives
  // "7,12". The indexes -1 and 5 add nothing.
  ProductLandData::AddProductInProductLand(0, 0);
  ProductLandData::AddProductInProductLand(1, 0);
  ProductLandData::AddProductInProductLand(-1, 0);
  ProductLandData::AddProductInProductLand(5, 0);  // no such creature: nothing happens
  EXPECT_EQ(*app.allProductLandData[0]->myProductLand.my_productid, "7,12");
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_products_land WHERE my_productid = '7,12'"), 1);
  EXPECT_EQ(ProductLandData::GetProductLandData(*app.allProductData[0]), app.allProductLandData[0]);
  EXPECT_EQ(ProductLandData::GetProductLandData(*app.allProductData[1]), app.allProductLandData[0]);
  EXPECT_EQ(ProductLandData::GetProductLandData(*app.allProductData[2]), nullptr);

  app.allProductData.clear();
  run_.Start();
  EXPECT_TRUE(AppDelegate::sharedManager().allProductLandData.empty());
  ProductLandData::ReloadProductLandData();
  ASSERT_EQ(AppDelegate::sharedManager().allProductLandData.size(), 1u);
  EXPECT_EQ(*AppDelegate::sharedManager().allProductLandData[0]->myProductLand.my_productid,
            "7,12");
}

TEST_F(ProductLandDataTest, BuyingChargesAndCreatesTogetherOrNotAtAll) {
  EXPECT_GT(ProductLandData::BuyProductLand(4, LandTile{}, "3,4"), 0);
  EXPECT_EQ(run_.QueryInt("SELECT amount FROM resources WHERE resid = 3"), 6);
  EXPECT_EQ(ProductLandData::BuyProductLand(4, LandTile{}, "3,7"), 0);   // more bucks than held
  EXPECT_EQ(ProductLandData::BuyProductLand(77, LandTile{}, "1,5"), 0);  // no such land
  EXPECT_EQ(run_.QueryInt("SELECT amount FROM resources WHERE resid = 3"), 6);
  // Land 77 was priced at 5 coins, which the wallet could pay, so the full 1000 shows that a
  // refused land costs nothing.
  EXPECT_EQ(run_.QueryInt("SELECT amount FROM resources WHERE resid = 1"), 1000);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_products_land"), 1);
}

// A process killed after the payment, before the land row, leaves the bucks where they were and
// no land; the next run buys it whole.
TEST_F(ProductLandDataTest, AKilledPurchaseLeavesAllOrNothing) {
  // An SQLite connection must not be carried across a fork, so the run is closed first and each
  // process opens its own.
  run_.End();  // the child opens its own run on the same data folder
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    run_.Start();
    ProductHooks::Current().writeStep = [](std::string_view at) {
      // SIGKILL runs no destructor and no rollback code, so the next run depends on SQLite
      // dropping the uncommitted payment when the file is opened again.
      if (at == "paid") ::kill(::getpid(), SIGKILL);
    };
    ProductLandData::BuyProductLand(4, LandTile{}, "3,4");
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // This proves that the "paid" step was reached: had the hook not fired, the child would have
  // ended through _exit and the check would fail.
  ASSERT_TRUE(WIFSIGNALED(status));
  run_.Start();
  EXPECT_EQ(run_.QueryInt("SELECT amount FROM resources WHERE resid = 3"), 10);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_products_land"), 0);
  EXPECT_GT(ProductLandData::BuyProductLand(4, LandTile{}, "3,4"), 0);
  EXPECT_EQ(run_.QueryInt("SELECT amount FROM resources WHERE resid = 3"), 6);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_products_land"), 1);
}

}  // namespace
