// The finale: the charge of the taps, the knock-back it buys, the walls it breaks and the one
// payment of the reward with the level index moved on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "src/modes/runner/hatchswitch/LevelPrefabManager.h"
#include "tests/modes/runner/hatchswitch/SwapRun.h"

namespace Beatlaw::swaptest {
namespace {

// Follows the finale from the charge to the payment. The first test asks KnockBackFor directly,
// with no scene; the others run the game through the fixture, most of them with PlayToResult,
// which taps before the shot and comes back once the reward is fixed. The charge picks the
// knock-back, the knock-back sets the walls broken, and walls times gems make the reward. Paying
// it also moves the stored level index on, so the tests read the wallet and "current_scene"
// together.
TEST(SwapKnockBack, TheChargeChoosesTheWordTheDistanceAndTheTime) {
  // Each band includes its lower bound: 0.199 is still "ok" while 0.2 is "good". A charge below
  // zero keeps the word but has its own distance, and one above 1 stays in the top band.
  struct Case {
    float charge;
    const char* word;
    float z;
    float seconds;
  } cases[] = {{-0.001f, "ok", -4.4f, 0.8f},     {0, "ok", -1.21f, 0.8f},
               {0.199f, "ok", -1.21f, 0.8f},     {0.2f, "good", 5.86f, 1.3f},
               {0.3f, "good", 5.86f, 1.3f},      {0.4f, "nice", 13.33f, 1.5f},
               {0.6f, "awesome", 20.88f, 2.0f},  {0.8f, "perfect", 28.72f, 2.8f},
               {0.85f, "perfect", 28.72f, 2.8f}, {1.17f, "perfect", 28.72f, 2.8f}};
  for (const Case& c : cases) {
    const Collsion::KnockBack k = Collsion::KnockBackFor(c.charge);
    EXPECT_EQ(k.word, c.word) << c.charge;
    EXPECT_FLOAT_EQ(k.DistanceZ, c.z) << c.charge;
    EXPECT_FLOAT_EQ(k.seconds, c.seconds) << c.charge;
  }
}

TEST_F(SwapRun, TapsChargeTheShotBelowOnePlusAStepAndTheChargeDrainsBySecondsNotFrames) {
  // The frame length is set when the game opens, so each rate needs its own run. A drain per frame
  // would lose twice as much at 60 frames as at 30.
  for (float frame : {1.0f / 30, 1.0f / 60}) {
    Open(frame);
    LoadSwap();
    StartRun();
    Rules().FinishLine();
    game().Step();
    int accepted = 0;
    // All twelve presses fall between two steps, so nothing drains and the charge is exactly six
    // tap steps.
    for (int i = 0; i < 12; ++i) accepted += Rules().Tap() ? 1 : 0;
    EXPECT_EQ(accepted, 6) << "presses stop counting once the charge is full";
    EXPECT_NEAR(Screens().timerInitvalue, 6 * Collsion::kTapStep, 1e-4);
    EXPECT_LT(Screens().timerInitvalue, 1 + Collsion::kTapStep);
    Screens().timerInitvalue = 0.5f;
    game().Advance(1);
    EXPECT_NEAR(Screens().timerInitvalue, 0.5f - Collsion::kDrainPerSecond, 0.02f)
        << "at " << 1 / frame << " frames a second";
    Close();
  }
}

TEST_F(SwapRun, TheTapsBeforeTheShotSetHowFarTheBossFliesAndHowManyWallsItBreaks) {
  // The taps are spread one per frame and the charge drains until the shot, so beforeEnd matters
  // as much as the number of taps.
  struct Case {
    int taps;
    float beforeEnd;
    const char* word;
    float z;
    int walls;
  } cases[] = {{0, 0.5f, "ok", -1.21f, 0},
               {2, 0.2f, "good", 5.86f, 1},
               {4, 0.5f, "nice", 13.33f, 3},
               {12, 1.2f, "perfect", 28.72f, 6}};
  for (const Case& c : cases) {
    Open();
    PlayToResult(c.taps, c.beforeEnd);
    SCOPED_TRACE(c.taps);
    EXPECT_EQ(Rules().lastWord, c.word) << "charge " << Screens().timerInitvalue;
    EXPECT_NEAR(TheBoss().transform().localPosition().z, c.z, 1e-3);
    EXPECT_EQ(TheBoss().TileCount, c.walls);
    // The unsteered run collects 12 gems and each wall pays them once: 3 walls give 36, 6 walls
    // give 72.
    EXPECT_EQ(Screens().RewardValue, 12 * c.walls);
    Close();
  }
}

TEST_F(SwapRun, NoTapPushesTheBossBackAShortWayAndTheLevelPaysNothing) {
  Open();
  PlayToResult(0);
  EXPECT_EQ(Rules().lastWord, "ok");
  EXPECT_NEAR(TheBoss().transform().localPosition().z, -1.21f, 1e-3);
  EXPECT_EQ(TheBoss().TileCount, 0);
  EXPECT_EQ(Screens().RewardValue, 0);
  ASSERT_TRUE(game().Tap("CompleteUI/Card/NextButton")) << game().lastError();
  game().Step(3);
  EXPECT_EQ(Pref(UI::kWalletKey), 0);
  EXPECT_EQ(Pref("current_scene"), 1) << "a finished level counts even without a reward";
}

TEST_F(SwapRun, ANiceChargeBreaksThreeWallsAndTheTwelveGemsPayThirtySixOnce) {
  Open();
  PlayToResult(4);
  EXPECT_EQ(Rules().lastWord, "nice");
  EXPECT_EQ(TheBoss().TileCount, 3);
  EXPECT_EQ(Screens().gems(), 12);
  EXPECT_EQ(Screens().RewardValue, 36);
  EXPECT_EQ(game().TextOf("CompleteUI/Card/NormalCoin"), "36");
  EXPECT_EQ(game().TextOf("CompleteUI/Card/Multiplied"), "72");
  EXPECT_EQ(Pref(UI::kWalletKey), 0) << "nothing is paid before the player chooses";
  // A second shot reaching the boss, a gem and a wall after the reward was fixed change nothing.
  Rules().ShootBossRoutine();
  Screens().IncreasePoints(1);
  // The second call must not start another routine, so the count stays at the one from the real
  // shot.
  EXPECT_EQ(Rules().bossRoutines, 1);
  EXPECT_EQ(Screens().RewardValue, 36);
  // Next, and in the same frame every other way to be paid.
  UI& ui = Screens();
  // These four calls run without a step between them, so the finished level is still loaded for
  // each. The first pays 36 and the rest must find it paid; otherwise the wallet would go past 36.
  ui.UnlockItem();
  ui.UnlockItem();
  ui.LevelCompleteCrossCallBack();
  ui.OnRewardedAdClosed(true);
  EXPECT_EQ(Pref(UI::kWalletKey), 36);
  EXPECT_EQ(Pref(UI::kTotalCoinsKey), 36);
  EXPECT_EQ(Pref("current_scene"), 1);
  game().Step(3);
  EXPECT_EQ(Manager().currentLvlPrefab->name(), "102") << "Next plays the next level";
  EXPECT_EQ(Screens().RewardValue, 0);
}

TEST_F(SwapRun, AWatchedAdPaysTwiceTheRewardWithoutTheRunningSumAndAMissedOnePaysItOnce) {
  Open();
  PlayToResult(4);
  Screens().OnRewardedAdClosed(true);
  // Twice 36 gems' worth goes to the wallet, while the running sum, which the plain payment raises
  // too, stays at 0.
  EXPECT_EQ(Pref(UI::kWalletKey), 72);
  EXPECT_EQ(Pref(UI::kTotalCoinsKey), 0);
  EXPECT_EQ(Pref("current_scene"), 1);
  game().Step(6);
  // The next level, its ad closed early: the plain reward (none here: nothing was broken).
  PlayToResult(0);
  Screens().OnRewardedAdClosed(false);
  EXPECT_EQ(Pref(UI::kWalletKey), 72);
  EXPECT_EQ(Pref("current_scene"), 2);
}

TEST_F(SwapRun, ALevelIndexLeftByAnotherModePlaysARandomLevelAndCreditingGoesOnAtTwo) {
  Open();
  // Index 7 lies past the five levels, as the scenes share this key.
  engine::PlayerPrefs::SetInt("current_scene", 7);
  for (int i = 0; i < 3; ++i) {
    LoadSwap();
    const std::string id = Manager().currentLvlPrefab->name();
    EXPECT_TRUE(id >= "101" && id <= "105") << id;
  }
  PlayToResult(0);
  // Crediting from 7 lands on index 2, the same place as after the last level.
  Screens().Reset1();
  EXPECT_EQ(Pref("current_scene"), 2);
  EXPECT_EQ(Scripts::LevelPrefabManager::NextLevelIndex(4, 5), 2) << "after the last: the third";
  EXPECT_EQ(Scripts::LevelPrefabManager::NextLevelIndex(1, 5), 2);
}

TEST_F(SwapRun, AResultKilledAtThePaymentIsPaidOnceOrNotAtAllWithItsLevelIndex) {
  // Forking before any Open keeps a running game out of the child. Both processes use the same
  // data folder, but the parent opens it only after waitpid has seen the child end.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Open();
    PlayToResult(4);
    Screens().Reset1();  // paid and moved on in one write
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Proves that the child died by the signal and did not reach _exit.
  ASSERT_TRUE(WIFSIGNALED(status));
  Open();
  const int paid = Pref(UI::kWalletKey);
  EXPECT_TRUE(paid == 0 || paid == 36) << paid;
  EXPECT_EQ(Pref("current_scene"), paid == 36 ? 1 : 0) << "the reward and the level go together";
  Close();
  // A second start must find the same wallet, so a restart neither pays again nor loses the
  // payment.
  Open();
  EXPECT_EQ(Pref(UI::kWalletKey), paid);
}

}  // namespace
}  // namespace Beatlaw::swaptest
