// What the shop panels list and show of a product: the home shop's order per visit, cell kinds,
// discount and price texts, and typed-amount pairs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/CoreRun.h"
#include "src/shop/iap/IAPType.h"
#include "src/shop/iap/ShopListing.h"

namespace {

using IAP::IAPType;
using IAP::ShopListing;

// Odd visits show coins and then chests; even visits reverse the joined list as a whole, so chests
// lead and each group runs backwards too.
TEST(ShopListing, TheHomeShopTurnsItsListRoundOnEveryOtherVisit) {
  const std::vector<std::string> coins{"coins1", "coins2"};
  const std::vector<std::string> chests{"chest1", "chest2", "chest3"};
  const std::vector<std::string> forward{"coins1", "coins2", "chest1", "chest2", "chest3"};
  const std::vector<std::string> backward{"chest3", "chest2", "chest1", "coins2", "coins1"};
  EXPECT_EQ(ShopListing::HomeShopKeys(coins, chests, 1), forward);
  EXPECT_EQ(ShopListing::HomeShopKeys(coins, chests, 2), backward);
  EXPECT_EQ(ShopListing::HomeShopKeys(coins, chests, 3), forward);
}

// The discount is the share taken off the original price, rounded: 2.99 against 4.99 is 1 - 0.599,
// so 40%. Equal or unreadable prices give no text. A local price is shown as it stands, and an
// empty one falls back to the catalogue price with a dollar sign. Pair counts from 0, so index 1
// of a single pair gives nothing, as does an amount that is not a number.
TEST(ShopListing, TextsOfACell) {
  EXPECT_EQ(ShopListing::DiscountText("4.99", "4.99"), std::nullopt);
  EXPECT_EQ(ShopListing::DiscountText("5", "10"), "50%");
  EXPECT_EQ(ShopListing::DiscountText("2.99", "4.99"), "40%");
  EXPECT_EQ(ShopListing::DiscountText("x", "4.99"), std::nullopt);
  EXPECT_EQ(ShopListing::PriceText("", "4.99"), "$4.99");
  EXPECT_EQ(ShopListing::PriceText("4,99 EUR", "4.99"), "4,99 EUR");
  EXPECT_EQ(ShopListing::Pair("3,95;1,950;3,0", 1), std::make_pair(1, 950));
  EXPECT_EQ(ShopListing::Pair("1,300", 1), std::nullopt);
  EXPECT_EQ(ShopListing::Pair("1,x", 0), std::nullopt);
}

// A suffixed type such as "pack.a" still counts as a pack, and noads is shown in a chest cell.
TEST(ShopListing, TheKindOfACellComesFromItsResourceType) {
  for (const auto& [type, kind] :
       std::vector<std::tuple<std::string, IAPType>>{{"pack", IAPType::pack},
                                                     {"pack.a", IAPType::pack},
                                                     {"bucks", IAPType::bucks},
                                                     {"coins", IAPType::coins},
                                                     {"chest", IAPType::chest},
                                                     {"noads", IAPType::chest}}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(IAP::TypeOfResource(type), kind);
  }
}

using ShopCatalogue = shelltest::CoreRun;

// Unlike the tests above, this one looks keys up in the catalogue and so needs the run fixture.
// The unknown middle key leaves no gap: chest10 moves up to index 1.
TEST_F(ShopCatalogue, UnknownKeysAreLeftOutOfAList) {
  const auto products = ShopListing::Products({"coins1", "bucks1", "chest10"});
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[0]->inAppName, "coins1");
  EXPECT_EQ(products[1]->inAppName, "chest10");
}

}  // namespace
