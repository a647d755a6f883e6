/*
 * Tests the spin wheel from its plain calculations (the weighted draw, the countdown text, the
 * stop angle) up to whole spins in a running process. A spin settles everything at its start: the
 * cool-down, the star and the prize are stored, and the turning, the counter and the pop-up only
 * follow. So the payment can be checked right after Spin, while 150 frames, 5 seconds at 30 a
 * second, have to pass before the wheel is seen stopped. UnlockFreeSpin makes another spin ready
 * without waiting out the hour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/data/products/ProductData.h"
#include "src/shop/board/PanelClaimProduct.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/spin/PanelSpinWheel.h"
#include "src/shop/spin/PrizeWheel.h"
#include "src/data/db/StorageFaults.h"
#include "tests/shop/rewards/RewardRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WriteFaults.h"

namespace {

using rewardtest::RewardRun;

// The last number of a piece is its weight. Weights 3, 0 and 1 leave indexes 0 and 2 to be drawn;
// 400 draws from a fixed seed are plenty to meet both, and the set drops repeats.
TEST(PrizeWheel, EveryWeightedPieceCanWinAndAZeroWeightNever) {
  const std::vector<PrizeWheel::Piece> pieces = {{"Coins", 10, 3}, {"Coins", 20, 0}, {"Car", 1, 1}};
  engine::Random random(5);
  std::set<int> won;
  for (int i = 0; i < 400; ++i) won.insert(PrizeWheel::Pick(pieces, random));
  EXPECT_EQ(won, (std::set<int>{0, 2}));
}

TEST(PanelSpinWheelCountdown, ShowsHoursMinutesAndSeconds) {
  const std::vector<std::tuple<long long, const char*>> cases = {
      {3600, "01:00:00"}, {3599, "00:59:59"}, {59, "00:00:59"}, {0, "00:00:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(PanelSpinWheel::FormatCountdown(seconds), text) << seconds;
}

TEST(PanelSpinWheelStop, TurnsOnAFewFullTurnsAndStopsWithThePieceAtThePointer) {
  const std::vector<std::tuple<float, int, int>> cases = {{0, 0, 8},     {0, 3, 8},   {1530, 2, 8},
                                                          {17.5f, 7, 8}, {359, 0, 8}, {42, 1, 3}};
  for (const auto& [from, index, count] : cases) {
    const float to = PanelSpinWheel::StopAngle(from, index, count);
    const float piece = 360.0f * index / count;
    // The remainder is the signed distance to the nearest full turn, so 359.999 counts as close to
    // 0. From 1530, piece 2 of 8 (90 degrees) is already at the pointer, and the wheel still has
    // to make four full turns, to 2970.
    EXPECT_NEAR(std::remainder(to - piece, 360.0f), 0.0f, 1e-3) << from << " " << index;
    EXPECT_GE(to - from, 4 * 360.0f);
    EXPECT_LT(to - from, 5 * 360.0f);
  }
}

class SpinWheel : public RewardRun {
 protected:
  PanelSpinWheel& Open() {
    engine::GameObject& root = PanelSpinWheel::Build(canvas_);
    Step();
    return *root.GetComponent<PanelSpinWheel>();
  }
};

TEST_F(SpinWheel, ASpinPaysAtOnceAndStartsAnHourOfCoolDown) {
  ASSERT_TRUE(PanelSpinWheel::IsSpinAvailable());
  const int before = Coins();
  PanelSpinWheel& panel = Open();
  ASSERT_TRUE(panel.Spin());
  // Kept at the spin's start: the cool-down, the star and the prize.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PanelSpinWheel::kPreviousTimeKey), Now());
  EXPECT_EQ(PanelFreePass::StarCount(), 1);
  const auto result = panel.lastResult();
  EXPECT_EQ(Coins(), before + result.coins);
  EXPECT_TRUE(result.coins > 0 || result.productId != 0);
  EXPECT_FALSE(panel.Spin()) << "a second press pays nothing more";
  EXPECT_FALSE(panel.btnClose->gameObject().activeSelf());
  Step(150);
  EXPECT_FALSE(panel.spinning());
  EXPECT_EQ(panel.txtSpin->text(), "Spin");
  // The wheel has stopped with the piece paid under the pointer at its top.
  const auto at =
      engine::RectTransform::Of(panel.pieces[result.piece]->gameObject()).anchoredPosition();
  EXPECT_NEAR(at.x, 0.0f, 1.0f);
  EXPECT_GT(at.y, 0.0f);
  EXPECT_EQ(panel.txtTimer->text(), "00:59:55");  // 150 frames later
  // Read again after the stop: the wheel's arrival must not pay the prize or the star a second
  // time.
  EXPECT_EQ(Coins(), before + result.coins);
  EXPECT_EQ(PanelFreePass::StarCount(), 1);
  MoveWallClock(3599 - 5);  // the frames above moved the clock 5 s
  // At 3599 seconds after the spin the wheel is still locked; it opens at exactly 3600.
  EXPECT_FALSE(PanelSpinWheel::IsSpinAvailable());
  MoveWallClock(1);
  EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
}

TEST_F(SpinWheel, AClockSetBackNeverShortensTheCoolDown) {
  PanelSpinWheel& panel = Open();
  ASSERT_TRUE(panel.Spin());
  MoveWallClock(-7200);
  EXPECT_FALSE(PanelSpinWheel::IsSpinAvailable());
  // The time since the spin would be -7200 and is taken as 0, so the wait is the full 3600 seconds
  // and not 10800.
  EXPECT_EQ(PanelSpinWheel::RemainingSeconds(), 3600);
  EXPECT_EQ(PanelSpinWheel::GetSpendTime(), 0);
  MoveWallClock(7200);  // back to the true time: the hour starts at the spin, as before
  EXPECT_FALSE(PanelSpinWheel::IsSpinAvailable());
  EXPECT_EQ(PanelSpinWheel::RemainingSeconds(), 3600);
  MoveWallClock(3600);
  EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
}

TEST_F(SpinWheel, ClosingMidSpinKeepsThePrizeAndGivesNoExtraSpin) {
  const int before = Coins();
  PanelSpinWheel& panel = Open();
  ASSERT_TRUE(panel.Spin());
  const int coins = panel.lastResult().coins;
  engine::GameObject::Destroy(panel.gameObject());
  Step(100);
  EXPECT_EQ(Coins(), before + coins);
  EXPECT_FALSE(PanelSpinWheel::IsSpinAvailable());
  PanelSpinWheel::UnlockFreeSpin();  // a free-pass spin or a watched video
  EXPECT_TRUE(PanelSpinWheel::IsSpinAvailable());
  // The unlock makes a spin ready but gives no star; this one comes from the spin itself.
  EXPECT_EQ(PanelFreePass::StarCount(), 1);
}

TEST_F(SpinWheel, TheCreaturePieceGivesAnUnownedCreatureOnceThenCoins) {
  PanelSpinWheel& panel = Open();
  // Spins until the creature piece comes up (the video makes each next spin ready).
  int creatures = 0, coinsInstead = 0;
  for (int i = 0; i < 200 && coinsInstead == 0; ++i) {
    PanelSpinWheel::UnlockFreeSpin();
    // Lets the spin before come to rest, so that Spin is not called on a turning wheel.
    Step(150);
    const int before = Coins();
    ASSERT_TRUE(panel.Spin());
    const auto& result = panel.lastResult();
    const auto& piece = PrizeWheel::HomeWheel()[result.piece];
    if (piece.label != PrizeWheel::kCreatureLabel) continue;
    if (result.productId != 0) {
      ++creatures;
      // For the creature piece the amount is a product id, not a count.
      EXPECT_TRUE(ProductData::IsMyProduct(piece.amount));
      EXPECT_EQ(Coins(), before);
    } else {
      ++coinsInstead;
      EXPECT_EQ(Coins(), before + PanelSpinWheel::kOwnedCreatureCoins);
    }
  }
  EXPECT_LE(creatures, 1);
  // One payment in coins shows that the loop ended on an owned creature and did not just run out
  // of its 200 tries.
  EXPECT_EQ(coinsInstead, 1);
}

TEST_F(SpinWheel, ACreatureWonShowsItsPopUpWhoseClaimClosesTheWheel) {
  PanelSpinWheel& panel = Open();
  const auto wheel = panel.handle<PanelSpinWheel>();
  // The loop ends right after the spin that wins a creature, with the wheel still turning. The
  // check below that no pop-up is there yet depends on this.
  for (int i = 0; i < 400 && panel.lastResult().productId == 0; ++i) {
    PanelSpinWheel::UnlockFreeSpin();
    Step(150);
    ASSERT_TRUE(panel.Spin());
  }
  const int creature = panel.lastResult().productId;
  ASSERT_NE(creature, 0);
  EXPECT_EQ(engine::GameObject::Find("Canvas/PanelSpinWheel/PanelClaimProduct"), nullptr)
      << "the pop-up waits for the wheel to stop";
  Step(150);
  auto* popUp = engine::GameObject::Find("Canvas/PanelSpinWheel/PanelClaimProduct");
  ASSERT_NE(popUp, nullptr);
  popUp->GetComponent<PanelClaimProduct>()->btnClaim->Press();
  Step();
  EXPECT_FALSE(wheel) << "Claim closes the whole wheel";
  EXPECT_TRUE(ProductData::IsMyProduct(creature));
}

// The prize is credited when the spin starts, but the counter keeps the balance it showed until
// the wheel stops on the prize; then it shows the wallet's balance.
TEST_F(SpinWheel, TheCounterShowsThePrizeOnlyOnceTheWheelHasStopped) {
  const int before = Coins();
  PanelSpinWheel& panel = Open();
  EXPECT_EQ(panel.resValueText->text(), std::to_string(before));
  ASSERT_TRUE(panel.Spin());
  Step(30);
  ASSERT_TRUE(panel.spinning());
  EXPECT_EQ(panel.resValueText->text(), std::to_string(before));
  Step(120);
  ASSERT_FALSE(panel.spinning());
  EXPECT_EQ(panel.resValueText->text(), std::to_string(Coins()));
}

// A spin on a full disk pays nothing, keeps no cool-down or star, says no prize was won and ends the
// run.
TEST_F(SpinWheel, ASpinOnAFullDiskPaysNothingAndSaysNoPrize) {
  testsupport::WriteFaults::Install();
  Restart();  // connections through the fault layer
  const int before = Coins();
  PanelSpinWheel& panel = Open();
  testsupport::LogCapture log;
  // Armed only once the panel is open, so the fault falls on a write of the spin and not on one
  // made while opening.
  testsupport::WriteFaults::Arm(1);
  EXPECT_FALSE(panel.Spin());
  testsupport::WriteFaults::Reset();
  EXPECT_FALSE(panel.spinning());
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(PanelFreePass::StarCount(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PanelSpinWheel::kPreviousTimeKey));
  EXPECT_TRUE(db::StorageFaults::Current().raised());
  EXPECT_EQ(log.Count("won"), 0);
  // SQLite can roll back a whole transaction by itself when the disk is full, and its savepoints
  // go with it. Rolling back to one of them afterwards gives this message, so a count of 0 shows
  // that the failed spin did not end that way.
  EXPECT_EQ(log.Count("no such savepoint"), 0);
}

}  // namespace
