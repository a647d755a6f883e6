/*
 * Checks the rules of the upgrade screen: which creatures it lists, which one is shown and how a
 * level is written. Ids parsed from a reward list are passed on to the filter for creatures not
 * owned, and the clamp keeps browsing within the resulting list. Catalogue and Ids convert between
 * plain ids and product entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/data/products/DBProductInfo.h"
#include "src/village/olderupgrade/ProductUpgrade.h"

namespace {

std::vector<std::shared_ptr<DBProductInfo>> Catalogue(const std::vector<int>& ids) {
  std::vector<std::shared_ptr<DBProductInfo>> list;
  for (int id : ids) {
    auto info = std::make_shared<DBProductInfo>();
    info->productid = id;
    list.push_back(info);
  }
  return list;
}

std::vector<int> Ids(const std::vector<std::shared_ptr<DBProductInfo>>& list) {
  std::vector<int> ids;
  for (const auto& info : list) ids.push_back(info->productid);
  return ids;
}

TEST(ProductUpgradeRules, TheRewardListGivesTheIdBeforeEachComma) {
  EXPECT_EQ(ProductUpgrade::RewardIds(ProductUpgrade::kRewardProductList),
            (std::vector<int>{2375, 2317, 2864}));
  // The unreadable x and the empty entry are skipped, while 9 counts although no comma follows it.
  EXPECT_EQ(ProductUpgrade::RewardIds("7,1;x,2;;9"), (std::vector<int>{7, 9}));
}

TEST(ProductUpgradeRules, VariantBLeavesOutRewardCreaturesFromACopyOnly) {
  // Two reward-only creatures side by side, and one at the end.
  const auto shared = Catalogue({2808, 2375, 2317, 2401, 2864});
  const auto rewards = ProductUpgrade::RewardIds(ProductUpgrade::kRewardProductList);
  // 2375 and 2317 are neighbours, so a removal loop that steps on after erasing would leave the
  // second one in.
  EXPECT_EQ(Ids(ProductUpgrade::NotOwnedEntries(shared, true, rewards)),
            (std::vector<int>{2808, 2401}));
  EXPECT_EQ(Ids(ProductUpgrade::NotOwnedEntries(shared, false, rewards)),
            (std::vector<int>{2808, 2375, 2317, 2401, 2864}));
  EXPECT_EQ(shared.size(), 5u);  // the shared list other screens read is untouched
}

TEST(ProductUpgradeRules, BrowsingStaysInsideTheList) {
  struct Case {
    int index, count, shown;
  };
  // An empty list also gives 0, which is no valid index there, so the count has to be checked
  // before the result is used.
  for (const Case c :
       {Case{-1, 5, 0}, Case{0, 5, 0}, Case{4, 5, 4}, Case{5, 5, 4}, Case{99, 5, 4}, Case{3, 0, 0}})
    EXPECT_EQ(ProductUpgrade::Clamp(c.index, c.count), c.shown) << c.index << " of " << c.count;
}

TEST(ProductUpgradeRules, TheLevelShowsItsCapUntilTheTopCapIsReached) {
  EXPECT_EQ(ProductUpgrade::LevelText(3, 10, 40), "3/10");
  // Reaching the current cap of 10 still shows the pair, because the top cap is 40.
  EXPECT_EQ(ProductUpgrade::LevelText(10, 10, 40), "10/10");
  EXPECT_EQ(ProductUpgrade::LevelText(40, 40, 40), "40");
}

}  // namespace
