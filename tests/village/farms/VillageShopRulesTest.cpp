/*
 * Checks what the village shop offers and what it asks for it. Lands are filtered by element and
 * ordered around the user's level, while farm prices, read from text, and land prices, given as
 * two numbers, end in the same Price type. That one value carries the resource, the amount and a
 * validity flag, and the sprite helpers take its resource id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/data/lands/DBProductsLandInfo.h"
#include "src/village/farms/VillageShopRules.h"

namespace {

// The element defaults to a positive one, since lands with element 0 or -1 are filtered out by
// ShopLands.
std::shared_ptr<DBProductsLandInfo> Land(int id, int level, int element = 1) {
  auto land = std::make_shared<DBProductsLandInfo>();
  land->products_landid = id;
  land->level_id = level;
  land->elementid = element;
  return land;
}

std::vector<int> Levels(const VillageShopRules::LandList& lands) {
  std::vector<int> levels;
  for (const auto& land : lands) levels.push_back(land->level_id);
  return levels;
}

TEST(VillageShopRulesTest, LandsTheLevelAllowsComeFirstHighestFirst) {
  // For user level 3, levels 1 and 2 are allowed and run downwards as 2, 1; the locked 5 and 10
  // follow upwards. Level 0 allows none and leaves the ascending order, level 99 allows all and
  // reverses it.
  const VillageShopRules::LandList catalogue = {Land(1, 1), Land(2, 2), Land(3, 5), Land(4, 10)};
  EXPECT_EQ(Levels(VillageShopRules::SortProductLandsByUserLevel(catalogue, 3)),
            (std::vector<int>{2, 1, 5, 10}));
  EXPECT_EQ(Levels(VillageShopRules::SortProductLandsByUserLevel(catalogue, 0)),
            (std::vector<int>{1, 2, 5, 10}));
  EXPECT_EQ(Levels(VillageShopRules::SortProductLandsByUserLevel(catalogue, 99)),
            (std::vector<int>{10, 5, 2, 1}));
  // Equal levels keep their catalogue order.
  const auto tied = VillageShopRules::SortProductLandsByUserLevel({Land(7, 2), Land(8, 2)}, 3);
  EXPECT_EQ(tied[0]->products_landid, 7);
  EXPECT_TRUE(VillageShopRules::SortProductLandsByUserLevel({}, 3).empty());
}

TEST(VillageShopRulesTest, LandsWithoutAnElementAreNeverOffered) {
  // Elements -1 and 0 are both dropped, and a null entry is skipped without being read.
  const auto lands =
      VillageShopRules::ShopLands({Land(1, 1, -1), Land(2, 1, 0), Land(3, 1, 4), nullptr});
  ASSERT_EQ(lands.size(), 1u);
  EXPECT_EQ(lands[0]->products_landid, 3);
}

TEST(VillageShopRulesTest, OnePriceShownAndCharged) {
  struct Case {
    const char* what;
    VillageShopRules::Price price;
    int resid, amount;
    bool valid;
  };
  // FarmPrice reads the first pair only and refuses a missing or negative amount. LandPrice takes
  // coins, then bucks, and bucks win when both are set: (500, 40) costs 40 of resource 3.
  for (const Case& c : {
           Case{"coin farm", VillageShopRules::FarmPrice("1,500"), 1, 500, true},
           Case{"bucks farm", VillageShopRules::FarmPrice("3,40"), 3, 40, true},
           Case{"first pair", VillageShopRules::FarmPrice("2,30;1,9"), 2, 30, true},
           Case{"unreadable farm", VillageShopRules::FarmPrice("1,"), 0, 0, false},
           Case{"negative farm", VillageShopRules::FarmPrice("1,-5"), 0, 0, false},
           Case{"coin land", VillageShopRules::LandPrice(800, 0), 1, 800, true},
           Case{"bucks land", VillageShopRules::LandPrice(0, 40), 3, 40, true},
           Case{"both prices: the bucks shown", VillageShopRules::LandPrice(500, 40), 3, 40, true},
       }) {
    EXPECT_EQ(c.price.valid, c.valid) << c.what;
    // For an invalid price only the flag is checked; its resource and amount are not relied on.
    if (!c.valid) continue;
    EXPECT_EQ(c.price.resid, c.resid) << c.what;
    EXPECT_EQ(c.price.amount, c.amount) << c.what;
  }
  // AsList writes the price back in the pair form that FarmPrice reads.
  EXPECT_EQ(VillageShopRules::LandPrice(0, 40).AsList(), "3,40");
  EXPECT_EQ(VillageShopRules::ButtonSprite(1), "Images/Button/buy-bg-coin");
  EXPECT_EQ(VillageShopRules::ButtonSprite(3), "Images/Button/buy-bg");
  EXPECT_EQ(VillageShopRules::ResourceSprite(3), "Images/ResourceBar/bucks");
  EXPECT_EQ(VillageShopRules::LevelRequirementText(6), "Level 6 Required");
}

}  // namespace
