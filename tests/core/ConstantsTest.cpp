/*
 * Checks the names, folders and random helpers in Constants. The first tests compare fixed strings
 * and sums and need no run; the ConstantsRun tests work inside a run with a fixed seed, which
 * makes their random draws repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/CoreRun.h"
#include "src/core/Constants.h"

namespace {

using shelltest::CoreRun;

// The odd spellings count: these are the keys under which values are stored, so correcting one
// would cut the program off from what was saved under it.
TEST(ConstantsKeys, StoredNamesAreExact) {
  EXPECT_STREQ(Constants::SelectedProductId, "SelectedProdcutId");
  EXPECT_STREQ(Constants::vibration, "virbration");
  EXPECT_STREQ(Constants::dbVersionString, "DBversion");
  EXPECT_STREQ(Constants::SessionCounter, "gameOpenCounter");
  EXPECT_STREQ(Constants::startPanelProductPage, "startpanelproductpage");
  EXPECT_STREQ(Constants::BrawlShooterLevelCountKey, "current_Level_Stillfire");
  EXPECT_STREQ(Constants::gamePlayCounterGillstorm, "gamePlayCounter");
  EXPECT_STREQ(Constants::userName, "username");
  EXPECT_STREQ(Constants::domainId, "DomainId");
  EXPECT_STREQ(Constants::previousPlayedGame, "previousPlayed");
}

// Each expected path is built from the parent constant plus the last part, so moving a parent
// without its children fails here.
TEST(ConstantsFolders, EachFolderExtendsItsParent) {
  const std::vector<std::pair<std::string, std::string>> folders = {
      {Constants::folderResourcesAnimalIcon_Round,
       std::string(Constants::folderResourcesAnimal) + "Icon_Round/"},
      {Constants::folderResourcesAnimalIcon,
       std::string(Constants::folderResourcesAnimal) + "Icon/"},
      {Constants::folderResourcesAnimalIconChest,
       std::string(Constants::folderResourcesAnimal) + "Icon_Chest/"},
      {Constants::folderResourcesImagesElementLevelBG,
       std::string(Constants::folderResourcesImagesElement) + "LevelBG/"},
      {Constants::folderResourcesImagesStoreProductUpdateBackground,
       std::string(Constants::folderResourcesImagesStoreProductUpdate) + "Background/"},
      {Constants::folderResourcesImagesStoreIslandThumbnails,
       std::string(Constants::folderResourcesImagesStoreIsland) + "Thumbnails/"},
      {Constants::folderResourcesImagesStoreVIPAvatar,
       std::string(Constants::folderResourcesImagesStoreVIP) + "Avatar/"},
      {Constants::folderResourcesImagesRarityBackground,
       std::string(Constants::folderResourcesImagesRarity) + "Background/"},
      {Constants::folderResourcesImagesFightWinLoose,
       std::string(Constants::folderResourcesImagesFight) + "WinLoose/"},
      {Constants::folderImagesFightLowResulation,
       std::string(Constants::folderImagesFight) + "LowResulation/"},
      {Constants::folderResourcesFarmLand, std::string(Constants::folderResourcesImages) + "Farm/"},
  };
  for (const auto& [folder, expected] : folders) EXPECT_EQ(folder, expected);
}

TEST(ConstantsKeys, DerivedKeysAndMultiplier) {
  EXPECT_EQ(Constants::GetMapIndexKey(0), "PlayCount0");
  EXPECT_EQ(Constants::GetMapIndexKey(12), "PlayCount12");
  EXPECT_EQ(Constants::GetAdViewCountTag(2808), "2808AdViewCount");
  // The base amount is added once more per level above 0: 50 at level 0, and 50 + 2 * 50 = 150 at
  // level 2.
  EXPECT_EQ(Constants::CoinLevelMultiplier(50, 0), 50);
  EXPECT_EQ(Constants::CoinLevelMultiplier(50, 2), 150);
}

class ConstantsRun : public CoreRun {};

TEST_F(ConstantsRun, BotNamesAreDistinctAndNeverMoreThanTheList) {
  const std::set<std::string> all(Constants::BotName.begin(), Constants::BotName.end());
  // An ASSERT, since the counts below rely on 21 different names.
  ASSERT_EQ(all.size(), 21u);
  for (int length : {0, 1, 3, 21, 30}) {
    const auto names = Constants::GetBotNameList(length);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(std::min(length, 21)));
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    for (const auto& name : names) EXPECT_TRUE(all.count(name)) << name;
  }
}

TEST_F(ConstantsRun, WeightedPick) {
  const std::vector<int> items = {10, 20, 30};
  // Items 10, 20 and 30 map to indexes 0, 1 and 2 by item / 10 - 1, so the whole weight lies on 10
  // and the others must not come up. The weights add up to 2, so they need not sum to 1.
  const std::vector<float> heavyFirst = {2, 0, 0};
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(
        Constants::RandomElementByWeight(
            items, [&](int item) { return heavyFirst[static_cast<std::size_t>(item / 10 - 1)]; }),
        10);
  }
  const std::vector<std::string> pair = {"left", "right"};
  int left = 0;
  for (int i = 0; i < 2000; ++i) {
    left +=
        Constants::RandomElementByWeight(pair, [](const std::string&) { return 1.0f; }) == "left";
  }
  // About 1000 of 2000 even draws go left, with a standard deviation near 22, so a margin of 150
  // is wide enough for chance but catches a lopsided pick.
  EXPECT_GT(left, 850);
  EXPECT_LT(left, 1150);
  EXPECT_EQ(Constants::RandomElementByWeight(std::vector<std::string>{},
                                             [](const std::string&) { return 1.0f; }),
            "");
}

TEST_F(ConstantsRun, ShuffleLeavesTheHeadAndKeepsEveryElement) {
  std::vector<int> sorted(8);
  std::iota(sorted.begin(), sorted.end(), 0);
  bool moved = false;
  for (int trial = 0; trial < 50; ++trial) {
    auto list = sorted;
    // Start 1 and count 7 cover indexes 1 to 7 of the 8, so the element at 0 must stay.
    Constants::Shuffle(list, 1, static_cast<int>(list.size()) - 1);
    EXPECT_EQ(list[0], 0);
    // A single shuffle may return the original order, so one change in 50 trials is enough.
    moved = moved || list != sorted;
    auto check = list;
    std::sort(check.begin(), check.end());
    EXPECT_EQ(check, sorted);
  }
  EXPECT_TRUE(moved);
  for (int count : {0, 1}) {
    auto list = sorted;
    Constants::Shuffle(list, 3, count);
    EXPECT_EQ(list, sorted);
  }
}

TEST_F(ConstantsRun, DrawsRepeatWithTheRunSeed) {
  const auto first = Constants::GetBotNameList(5);
  // The new run starts from the same seed, and the list is the test's first draw in both; a draw
  // added before one of the calls would break the match.
  Restart();
  EXPECT_EQ(Constants::GetBotNameList(5), first);
}

}  // namespace
