/*
 * Checks the rules behind the brawl screens as plain static calls, with no engine process or
 * scene. The inputs sit at the edges where a rule changes: scores at or below zero, fractions of a
 * coin, the newest map against older ones, and malformed list entries.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "src/modes/arena/brawl/screens/BrawlRewardRules.h"
#include "src/modes/arena/brawl/screens/GamePanel.h"
#include "src/modes/arena/brawl/screens/LandLayoutItem.h"
#include "src/modes/arena/brawl/screens/ProductRewardProgress.h"

namespace Tidebrawl {

namespace {

TEST(BrawlRewardRules, TheRoundRewardAndTheOfferValuesShown) {
  // With a VIP percentage of 0 no bonus is added, not even the one-coin minimum.
  EXPECT_EQ(BrawlRewardRules::RoundReward(20, 0), 20);
  EXPECT_EQ(BrawlRewardRules::OfferValue(20, 2), 130);
  EXPECT_EQ(BrawlRewardRules::OfferValueB(20, 2), 120);
  // A score of 0 or below pays the minimum of 5.
  EXPECT_EQ(BrawlRewardRules::RoundReward(0, 0), 5);
  EXPECT_EQ(BrawlRewardRules::RoundReward(-4, 0), 5);
  // VIP: any bonus is at least one coin, a half coin counts as one.
  EXPECT_EQ(BrawlRewardRules::VipBonus(40, 5), 2);
  // 1 percent of 40 is 0.4, raised to one coin.
  EXPECT_EQ(BrawlRewardRules::VipBonus(40, 1), 1);
  // 3 percent of 50 is 1.5, rounded up to 2.
  EXPECT_EQ(BrawlRewardRules::VipBonus(50, 3), 2);
  // The score of 40 plus its 10 percent bonus of 4.
  EXPECT_EQ(BrawlRewardRules::RoundReward(40, 10), 44);
}

TEST(BrawlRewardRules, TheSecondPaymentMultiplierForEachAdOutcome) {
  EXPECT_EQ(BrawlRewardRules::SecondPaymentMultiplier(true, 2), 2);  // doubled-reward ad
  EXPECT_EQ(BrawlRewardRules::SecondPaymentMultiplier(true, 5), 5);  // the meter's band
  // A multiplier of 0 with a completed ad falls back to doubling.
  EXPECT_EQ(BrawlRewardRules::SecondPaymentMultiplier(true, 0), 2);
  // An ad that did not complete still pays the reward once more.
  EXPECT_EQ(BrawlRewardRules::SecondPaymentMultiplier(false, 2), 1);
  EXPECT_EQ(BrawlRewardRules::SecondPaymentMultiplier(false, 5), 1);
}

TEST(BrawlRewardRules, RowsAndThumbnails) {
  EXPECT_EQ(BrawlRewardRules::RowLookFor(1).label, "1st");
  EXPECT_EQ(BrawlRewardRules::RowLookFor(1).width, 470);
  EXPECT_EQ(BrawlRewardRules::RowLookFor(3).width, 380);
  EXPECT_EQ(BrawlRewardRules::RowLookFor(5).label, "5th");
  EXPECT_EQ(BrawlRewardRules::ThumbnailNumbers(0), std::make_pair(1, 2));
  // At 9 the second number wraps round to 1. An input of 12 comes back as 12, not raised by one as
  // 0 and 9 are.
  EXPECT_EQ(BrawlRewardRules::ThumbnailNumbers(9), std::make_pair(10, 1));
  EXPECT_EQ(BrawlRewardRules::ThumbnailNumbers(12), std::make_pair(12, 1));
}

TEST(LandLayoutCells, LockCountTextAndBonusByMap) {
  struct Case {
    int map, unlocked, playCount;
    bool locked;
    std::string text;
    bool bonus;
  };
  const std::vector<Case> cases = {
      {3, 3, 0, true, "", false},       // not yet unlocked
      {0, 3, 7, false, "7/10", false},  // an older map
      {0, 3, 10, false, "10/10", true},
      {0, 3, 11, false, "10", false},    // an older completed map: games less one, regular
      {2, 3, 12, false, "10/10", true},  // the newest map is lowered to 10: its bonus round
      {2, 3, 7, false, "7/10", false},
  };
  for (const Case& c : cases) {
    // The last argument is the play count that completes a map. A map is locked when its index
    // reaches the unlocked count, so index 3 of 3 is locked and index 2 is the newest open one.
    const auto s = LandLayoutItem::StateFor(c.map, c.unlocked, c.playCount, 10);
    EXPECT_EQ(s.locked, c.locked) << c.map << " " << c.playCount;
    // A locked cell's text is not compared, so the empty text in the first case is only a filler.
    if (!c.locked) EXPECT_EQ(s.text, c.text) << c.map << " " << c.playCount;
    EXPECT_EQ(s.bonus, c.bonus) << c.map << " " << c.playCount;
  }
}

TEST(GamePanelClock, SecondsOnlyWithTwoDigits) {
  EXPECT_EQ(GamePanel::GetClockTimeString(29), "00:29");
  EXPECT_EQ(GamePanel::GetClockTimeString(9), "00:09");
  EXPECT_EQ(GamePanel::GetClockTimeString(0), "00:00");
  // Seconds are not carried into minutes, so 74 stays 74 behind the fixed "00:".
  EXPECT_EQ(GamePanel::GetClockTimeString(74), "00:74");
  // Multiples of three get the night look, except 0, which has to be excluded although it divides
  // evenly.
  for (int n : {0, 1, 2, 4}) EXPECT_FALSE(GamePanel::IsNightLook(n)) << n;
  for (int n : {3, 6, 9}) EXPECT_TRUE(GamePanel::IsNightLook(n)) << n;
}

TEST(UnlockList, ParsesTheListAndSkipsBadEntries) {
  const auto list = ProductRewardProgress::List(ProductRewardProgress::kProductList);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, 2375);
  EXPECT_EQ(list[0].step(), 10);
  EXPECT_EQ(list[2].id, 2864);
  // Only "12,4" and "5,3" survive. The others have an id that is no number, no count, no content
  // at all, or a count of zero, which could not divide 100.
  const auto odd = ProductRewardProgress::List("12,4;x,3;7;;9,0;5,3");
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0].step(), 25);
  // The step is 100 divided by the count in whole numbers, so 100 / 3 gives 33.
  EXPECT_EQ(odd[1].step(), 33);
}

}  // namespace

}  // namespace Tidebrawl
