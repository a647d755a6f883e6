/*
 * Checks the rules of the creature store: order of the list, paging, swiping, the roulette pool
 * and prices. A catalogue is sorted around the user's level and cut into pages, and a swipe or
 * scroll position is turned back into a page number. The sorted and filtered lists share the
 * catalogue's entries by pointer, so tests can compare entries for identity as well as by level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/data/products/DBProductInfo.h"
#include "src/village/store/StoreRules.h"

namespace {

std::shared_ptr<DBProductInfo> Creature(int id, int level) {
  auto info = std::make_shared<DBProductInfo>();
  info->productid = id;
  info->level = level;
  return info;
}

// A catalogue of the given levels (in the order given), each with an id of its own.
StoreRules::InfoList Catalogue(const std::vector<int>& levels) {
  StoreRules::InfoList list;
  int n = 0;
  // The running number keeps equal levels apart: two creatures of level 3 at positions 2 and 3 get
  // the ids 132 and 133.
  for (int level : levels) list.push_back(Creature(100 + level * 10 + n++, level));
  return list;
}

std::vector<int> Levels(const StoreRules::InfoList& list) {
  std::vector<int> out;
  for (const auto& info : list) out.push_back(info->level);
  return out;
}

TEST(StoreRulesTest, AllowedCreaturesComeFirstHighestLevelFirst) {
  const auto catalogue = Catalogue({1, 2, 3, 3, 4, 5, 6, 7, 9});
  const auto sorted = StoreRules::SortProductsByUserLevel(catalogue, 5);
  // User level 5 splits the list: 1 to 5 run downwards, then 6, 7 and 9 keep going upwards.
  EXPECT_EQ(Levels(sorted), (std::vector<int>{5, 4, 3, 3, 2, 1, 6, 7, 9}));
  // Equal levels keep their catalogue order, so two runs show the same list.
  EXPECT_EQ(sorted[2], catalogue[2]);
  // Pointers are compared because the levels alone could not show whether the two creatures of
  // level 3 had changed places.
  EXPECT_EQ(sorted[3], catalogue[3]);
  // The list handed in (the shared catalogue) keeps its order.
  EXPECT_EQ(Levels(catalogue), (std::vector<int>{1, 2, 3, 3, 4, 5, 6, 7, 9}));
  // Below every creature's level the ascending order stays; above all of them it turns round.
  EXPECT_EQ(Levels(StoreRules::SortProductsByUserLevel(catalogue, 0)), Levels(catalogue));
  EXPECT_EQ(Levels(StoreRules::SortProductsByUserLevel(Catalogue({1, 2, 3}), 50)),
            (std::vector<int>{3, 2, 1}));
}

TEST(StoreRulesTest, AListOutOfOrderLosesAndRepeatsNothing) {
  // Writing the allowed ones over the head of a list that is not sorted would drop the level 6 and
  // show the level 3 twice.
  const auto list = StoreRules::SortProductsByUserLevel({Creature(1, 6), Creature(2, 3)}, 5);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->productid, 2);
  EXPECT_EQ(list[1]->productid, 1);
}

TEST(StoreRulesTest, BuyListLeavesOutLevelZeroAndBelow) {
  // Levels -99 and 0 are removed before sorting. Of the rest, 5 and 1 are allowed and come first
  // as ids 4 and 3, and the locked level 6, id 5, follows.
  const auto list = StoreRules::BuyListEntries(
      {Creature(1, -99), Creature(2, 0), Creature(3, 1), Creature(4, 5), Creature(5, 6)}, 5);
  std::vector<int> ids;
  for (const auto& info : list) ids.push_back(info->productid);
  EXPECT_EQ(ids, (std::vector<int>{4, 3, 5}));
  EXPECT_TRUE(StoreRules::BuyListEntries({Creature(1, 0)}, 5).empty());
}

TEST(StoreRulesTest, NewSignAndCrossPromoThresholds) {
  // The sign needs equal levels and a flag that is false; one level more or less hides it.
  EXPECT_TRUE(StoreRules::ShowsNewSign(5, 5, false));
  EXPECT_FALSE(StoreRules::ShowsNewSign(5, 5, true));
  EXPECT_FALSE(StoreRules::ShowsNewSign(5, 4, false));
  EXPECT_FALSE(StoreRules::ShowsNewSign(5, 6, false));
  // Reaching the threshold exactly is enough.
  EXPECT_TRUE(StoreRules::ShowsCrossPromoMiniAd(100, 100));
  EXPECT_FALSE(StoreRules::ShowsCrossPromoMiniAd(99, 100));
}

TEST(StoreRulesTest, PagesAndTheCentredPage) {
  EXPECT_EQ(StoreRules::PageCount(0, 9), 0);
  EXPECT_EQ(StoreRules::PageCount(9, 9), 1);
  EXPECT_EQ(StoreRules::PageCount(10, 9), 2);
  const auto list = Catalogue({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  // Pages count from 0, so page 1 of eleven entries holds the last two, at indexes 9 and 10. A
  // page outside the list is empty, not an error.
  EXPECT_EQ(StoreRules::PageOf(list, 1, 9).size(), 2u);
  EXPECT_EQ(StoreRules::PageOf(list, 1, 9)[0], list[9]);
  EXPECT_TRUE(StoreRules::PageOf(list, 2, 9).empty());
  EXPECT_TRUE(StoreRules::PageOf(list, -1, 9).empty());

  const std::vector<float> pages{0, 960, 1920};
  EXPECT_EQ(StoreRules::NearestPage(pages, 0), 0);
  // 1300 is 340 away from 960 and 620 away from 1920, so the middle page wins.
  EXPECT_EQ(StoreRules::NearestPage(pages, 1300), 1);
  EXPECT_EQ(StoreRules::NearestPage(pages, 480), 0);  // a tie takes the first
  EXPECT_EQ(StoreRules::NearestPage(pages, 5000), 2);
  EXPECT_EQ(StoreRules::NearestPage({}, 0), -1);
}

TEST(StoreRulesTest, ASwipeSettlesOnAWholePage) {
  // A negative velocity leads towards higher pages.
  struct Case {
    float position, velocity;
    int page;
  } cases[] = {
      {0, 0, 0},      {300, 0, 0},     {500, 0, 1},    {300, -400, 1},
      {1200, 400, 1}, {960, -400, 2},  {1800, 100, 2}, {2000, -5000, 2},
      {-40, 800, 0},  {1900, -400, 2}, {700, -299, 1}, {200, 299, 0},
  };
  // At rest the nearest page wins: 500 is past half of 960 and gives 1. A quick swipe overrides
  // that, as 300 at -400 also gives 1 although page 0 is nearer. The result stays within 0 to 2,
  // even for 2000 at -5000.
  for (const Case& c : cases)
    EXPECT_EQ(StoreRules::SwipeTargetPage(c.position, 960, 3, c.velocity), c.page)
        << c.position << " at " << c.velocity;
  // Without pages the result is 0, whereas NearestPage gives -1 for an empty list.
  EXPECT_EQ(StoreRules::SwipeTargetPage(500, 960, 0, 0), 0);
}

TEST(StoreRulesTest, TheRouletteDrawsOnlyNotOwnedShopCreatures) {
  const StoreRules::InfoList page{Creature(1, 2), Creature(2, 3), Creature(3, -99), Creature(4, 42),
                                  Creature(5, 40)};
  // Id 1 drops out as owned, and the levels -99 and 42 fall outside what the roulette offers,
  // while level 40 is still in.
  const auto pool = StoreRules::RoulettePool(page, [](int id) { return id == 1; });
  std::vector<int> ids;
  for (const auto& info : pool) ids.push_back(info->productid);
  EXPECT_EQ(ids, (std::vector<int>{2, 5}));
  // When everything is owned the pool is empty, so a caller must test for that before drawing.
  EXPECT_TRUE(StoreRules::RoulettePool(page, [](int) { return true; }).empty());
}

TEST(StoreRulesTest, PricesFromTheCatalogue) {
  EXPECT_EQ(StoreRules::RandomBuyPrice(3), 300);
  EXPECT_EQ(StoreRules::RandomBuyPrice(0), 0);
  struct Case {
    const char* text;
    bool readable;
    int id, amount;
  };
  // The first pair counts and the rest is ignored. A missing amount, an unreadable id or a
  // negative amount makes the whole price unreadable, so it cannot pass as a price of 0.
  for (const Case c :
       {Case{"1,400", true, 1, 400}, Case{"3,20", true, 3, 20}, Case{"3,20;1,5", true, 3, 20},
        Case{"", false, 0, 0}, Case{"1,", false, 0, 0}, Case{"x,4", false, 0, 0},
        Case{"1,-5", false, 0, 0}}) {
    const auto price = StoreRules::ParsePrice(c.text);
    // An assertion that stops the test is needed here, since a price expected but absent would
    // leave the fields below unchecked.
    ASSERT_EQ(price.has_value(), c.readable) << c.text;
    if (!price) continue;
    EXPECT_EQ(price->resourceId, c.id) << c.text;
    EXPECT_EQ(price->amount, c.amount) << c.text;
  }
}

}  // namespace
