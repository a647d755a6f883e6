/*
 * Covers the free pass from its table of steps to the open panel. PassItemsSO parses the ladder,
 * FreePassModel decides from the star count what is reached, filled and claimable, and
 * PanelFreePass shows that and passes taps on. Stars, claims and the season's timing outlive the
 * panel, so tests change them while it is closed and look at what the next opening does. Rewards
 * are paid at the claim itself; the sliding bar and flying icons only show them. A season's end
 * clears stars and claims together.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/pass/FreePassModel.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/pass/PassItem.h"
#include "src/shop/pass/PassItemsSO.h"
#include "src/shop/spin/PanelSpinWheel.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

using rewardtest::RewardRun;
using TideBrawl::UI::FreePass::Scripts::PassItemsSO;
using TideBrawl::UI::FreePass::Scripts::RewardType;

TEST(PassLadder, TwentyStepsUpTo420Stars) {
  const auto& ladder = PassItemsSO::Ladder();
  ASSERT_EQ(ladder.size(), 20u);
  EXPECT_EQ(ladder[0].freeAmount, 20);
  EXPECT_EQ(ladder[0].vipAmount, 100);
  // Star totals are cumulative: 5 is what the first step needs, and the last step's 420 is also
  // the total for the whole pass.
  EXPECT_EQ(ladder[0].starTotal, 5);
  EXPECT_EQ(ladder[9].freeKind, RewardType::RewardProduct);
  EXPECT_EQ(ladder[9].freeAmount, 2817);
  EXPECT_EQ(ladder[19].starTotal, 420);
  EXPECT_EQ(FreePassModel::TotalStars(), 420);
}

TEST(PassLadder, MalformedRowsAreSkipped) {
  // Only the first and sixth rows survive. The others have an unknown reward kind (9), an id that
  // is no number, too few fields, a star total of 4 after one of 5, or no text.
  const auto ladder = PassItemsSO::Parse({"1,1,100,1,20,5", "2,1,100,9,1,10", "x,1,1,1,1,12",
                                          "3,1,100", "4,1,100,1,40,4", "5,1,100,1,40,20", ""});
  ASSERT_EQ(ladder.size(), 2u);
  EXPECT_EQ(ladder[1].id, 5);
}

TEST(PassLadder, FillByEachStepsOwnShareAndTheCoinIcon) {
  // A step fills from the previous step's total to its own. Step 4 runs from 30 to 40 stars, so 35
  // gives 5 / 10 = 0.5; step 0 runs from 0 to 5, so 2 gives 0.4. Past the end the fill stays at 1.
  const std::vector<std::tuple<int, int, float>> fills = {
      {4, 30, 0.0f}, {4, 35, 0.5f}, {3, 30, 1.0f}, {0, 0, 0.0f}, {0, 2, 0.4f}, {19, 500, 1.0f}};
  for (const auto& [index, stars, fill] : fills)
    EXPECT_FLOAT_EQ(FreePassModel::Fill(index, stars), fill) << index << " " << stars;
  // The index is zero-based: 30 stars are exactly enough for step 3, so step 4 is the first
  // unfinished one.
  EXPECT_EQ(FreePassModel::FirstUnfinished(30), 4);
  EXPECT_TRUE(FreePassModel::Reached(3, 30));
  EXPECT_FALSE(FreePassModel::Reached(4, 30));
  // Icons change just above 100 and 200 coins, and 500 still gets the fourth. Amounts outside the
  // bands, 501 or a negative one, fall back to the first icon.
  const std::vector<std::tuple<int, int>> icons = {{20, 1},  {100, 1}, {101, 2}, {200, 2},
                                                   {300, 3}, {500, 4}, {501, 1}, {-3, 1}};
  for (const auto& [amount, icon] : icons) EXPECT_EQ(PassItemsSO::CoinIconIndex(amount), icon);
}

class FreePass : public RewardRun {};

TEST_F(FreePass, EachReachedStepPaysItsFreeRewardOnce) {
  const int before = Coins();
  EXPECT_FALSE(FreePassModel::Claim(0, false)) << "not reached at 0 stars";
  // Thirty stars reach steps 0 to 3 and leave step 4, at 40, out of reach.
  PanelFreePass::AddStars(30);
  EXPECT_TRUE(FreePassModel::Claim(0, false));
  EXPECT_FALSE(FreePassModel::Claim(0, false));
  EXPECT_EQ(Coins(), before + 20);
  // Marks the wheel as spun just now, so the spin found available below comes from the claim and
  // not from the elapsed time.
  engine::PlayerPrefs::SetInt(PanelSpinWheel::kPreviousTimeKey, static_cast<int>(Now()));
  EXPECT_TRUE(FreePassModel::Claim(1, false));  // a free spin
  EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
  // Starts from no keys so that both fit under the cap of three and the full reward can be seen.
  PGBoard::setUnlockedKeysAmount(0);
  EXPECT_TRUE(FreePassModel::Claim(3, false));  // two board keys
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 2);
  EXPECT_FALSE(FreePassModel::Claim(4, false));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Free1"), 1);
  EXPECT_EQ(Coins(), before + 20);
}

TEST_F(FreePass, TheSeasonEndsAfterFifteenDaysAndAClockSetBackNeverStretchesIt) {
  // EnsureSeason returns true when it has ended a season and reset the pass. Here nothing has
  // ended, so it returns false and the full 15 days are left.
  EXPECT_FALSE(FreePassModel::EnsureSeason());
  EXPECT_EQ(FreePassModel::FormatCountdown(FreePassModel::SeasonSecondsLeft()), "15d:00h:00m:00s");
  PanelFreePass::AddStars(40);
  ASSERT_TRUE(FreePassModel::Claim(0, false));
  MoveWallClock(-86400);  // set back a day: neither ended nor longer than 15 days
  EXPECT_EQ(FreePassModel::SeasonSecondsLeft(), FreePassModel::kSeasonSeconds);
  EXPECT_FALSE(FreePassModel::EnsureSeason());
  EXPECT_EQ(PanelFreePass::StarCount(), 40);
  // The two moves add up to one second less than a season since its start. One second being left
  // shows that the set-back clock did not move the start.
  MoveWallClock(86400 + FreePassModel::kSeasonSeconds - 1);
  EXPECT_EQ(FreePassModel::SeasonSecondsLeft(), 1);
  EXPECT_EQ(PanelFreePass::StarCount(), 40);
  // The season ends when exactly no seconds are left, not one second later.
  MoveWallClock(1);
  EXPECT_TRUE(FreePassModel::EnsureSeason());
  EXPECT_EQ(PanelFreePass::StarCount(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Free1"), 0);
  EXPECT_EQ(FreePassModel::SeasonSecondsLeft(), FreePassModel::kSeasonSeconds);
}

TEST_F(FreePass, ThePanelShowsTheStarsAndTheSeasonAndPaysATap) {
  PanelFreePass::AddStars(5);
  engine::GameObject& root = PanelFreePass::Build(canvas_);
  Step(2);
  auto& panel = *root.GetComponent<PanelFreePass>();
  EXPECT_EQ(panel.txtProgress->text(), "5/420");
  EXPECT_EQ(panel.txtTimer->text(), "15d:00h:00m:00s");
  const int before = Coins();
  // The second press finds the step already claimed, so only one payment of 20 coins is made.
  panel.rows[0]->freeClaimButton->Press();
  panel.rows[0]->freeClaimButton->Press();
  panel.rows[1]->freeClaimButton->Press();  // not reached
  EXPECT_EQ(Coins(), before + 20);
  EXPECT_FALSE(panel.rows[0]->freeClaimButton->interactable());
}

// A key reward's bar slides in with the keys now held and out again; it pays nothing itself. A
// reached step blinks while one of its rewards is left.
TEST_F(FreePass, AKeyClaimSlidesInItsBarAndAReachedStepBlinksUntilClaimed) {
  PanelFreePass::AddStars(30);
  engine::GameObject& root = PanelFreePass::Build(canvas_);
  Step(2);
  auto& panel = *root.GetComponent<PanelFreePass>();
  EXPECT_TRUE(panel.rows[3]->glow->gameObject().activeSelf());
  EXPECT_FALSE(panel.rows[4]->glow->gameObject().activeSelf()) << "not reached";
  panel.rows[3]->freeClaimButton->Press();  // 2 board keys, to the cap of 3
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  EXPECT_EQ(panel.claimValue->text(), "Board keys: 3");
  Step(18);  // 0.6 s
  // At x 0 the bar is fully slid in; kBarAway is its resting place out of view.
  EXPECT_NEAR(panel.claimBar->anchoredPosition().x, 0.0f, 1.0f);
  Step(60);  // 2.6 s in all
  EXPECT_GE(panel.claimBar->anchoredPosition().x, PanelFreePass::kBarAway - 1.0f);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  EXPECT_TRUE(panel.rows[3]->glow->gameObject().activeSelf()) << "the VIP side is left";
  FreePassModel::Claim(3, true);
  // The claim above went straight to the model, which leaves the rows as they were until the panel
  // is refreshed.
  panel.Refresh();
  EXPECT_FALSE(panel.rows[3]->glow->gameObject().activeSelf());
}

// A season that runs out wipes the stars and claims and closes the pass, whether it ran out
// while the pass was open or while it was closed; the next opening starts the next season.
TEST_F(FreePass, AnEndedSeasonResetsAndClosesThePassOpenOrOpening) {
  PanelFreePass::AddStars(40);
  engine::GameObject& open = PanelFreePass::Build(canvas_);
  // A handle turns false once its object is destroyed, so it can be tested after the panel closes,
  // when the reference no longer may be used.
  auto panel = open.handle<engine::GameObject>();
  Step(2);
  ASSERT_TRUE(FreePassModel::Claim(0, false));
  MoveWallClock(FreePassModel::kSeasonSeconds - 4);
  Step(40);  // 1.3 s of play
  ASSERT_TRUE(panel) << "seconds were left";
  // The two clock moves stop one second short of the season's end. The frames stepped around them
  // use up that second.
  MoveWallClock(3);
  Step(40);  // the next countdown step
  EXPECT_FALSE(panel) << "the pass stayed open with the old stars";
  EXPECT_EQ(PanelFreePass::StarCount(), 0);
  EXPECT_FALSE(FreePassModel::IsClaimed(1, false));

  PanelFreePass::AddStars(12);  // earned in the next days, the pass left closed
  engine::GameObject& next = PanelFreePass::Build(canvas_);
  auto season = next.handle<engine::GameObject>();
  Step(2);
  ASSERT_TRUE(season) << "a new season started at that opening";
  engine::GameObject::Destroy(next);
  Step();
  // Opening the pass after a reset starts the new season without wiping stars earned in between.
  EXPECT_EQ(PanelFreePass::StarCount(), 12);
  // This time the season runs out with no panel open to notice it, so the check made on opening
  // has to end it.
  MoveWallClock(FreePassModel::kSeasonSeconds + 5);
  engine::GameObject& late = PanelFreePass::Build(canvas_);
  auto ended = late.handle<engine::GameObject>();
  Step(2);
  EXPECT_FALSE(ended) << "an ended season found on opening closes the pass";
  EXPECT_EQ(PanelFreePass::StarCount(), 0);
  engine::GameObject& again = PanelFreePass::Build(canvas_);
  auto fresh = again.handle<engine::GameObject>();
  Step(2);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(again.GetComponent<PanelFreePass>()->txtTimer->text(), "15d:00h:00m:00s");
}

// Each row fills by its own share of stars; a coin claim shows the wallet's new balance at once
// and its icons fly to the counter.
TEST_F(FreePass, RowsFillByTheirShareAndTheCounterShowsTheBalance) {
  // The claim animation is built before the tap because its instance is dereferenced below.
  ResourceClaimAnimation::Build(canvas_);
  PanelFreePass::AddStars(35);
  engine::GameObject& root = PanelFreePass::Build(canvas_);
  Step(2);
  auto& panel = *root.GetComponent<PanelFreePass>();
  // With 35 stars step 3 is full, step 4 (30 to 40) is half full and step 5 has not begun.
  EXPECT_FLOAT_EQ(panel.rows[3]->fill->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(panel.rows[4]->fill->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(panel.rows[5]->fill->fillAmount(), 0.0f);
  const int before = Coins();
  EXPECT_EQ(panel.txtCoins->text(), std::to_string(before));
  panel.rows[2]->freeClaimButton->Press();  // 40 coins
  EXPECT_EQ(Coins(), before + 40);
  EXPECT_EQ(panel.txtCoins->text(), std::to_string(before + 40));
  // Icons are still in the air although the wallet and the counter already hold the new balance.
  EXPECT_GT(ResourceClaimAnimation::Instance()->IconCount(), 0);
  Step(90);
  EXPECT_EQ(Coins(), before + 40) << "the icons credit nothing";
}

}  // namespace
