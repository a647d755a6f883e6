// The transform runner's way out of a won level: the completion panel pays once, its three ways on
// store the keys and load the scene they lead to, the meter's needle picks the multiplier, the
// payment survives a kill at the worst moment, and the boss look and the unlock panel move on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPath.h"
#include "src/modes/runner/crestshift/QXBigBoss.h"
#include "src/modes/runner/crestshift/screens/QXLevelManagerUI.h"
#include "src/modes/runner/crestshift/screens/QXSpinMeterLevelComplete.h"
#include "src/modes/runner/crestshift/screens/QXUnlockItemWithPercentage.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "tests/modes/runner/crestshift/CrestRun.h"

namespace Quakestride::cresttest {
namespace {

using engine::PlayerPrefs;
using Show = Tovrik::LocalAdMediation::Show;

// Goes into the wallet's RewardValue before the panel opens, so expected payments are multiples of
// it: 10 plain, 50 at x5.
constexpr int kReward = 10;

// Each band is tried at its edges: 60 gives 2 and 59.9 gives 3, 25 gives 3 and 24.9 gives 5.
// Between the bands, as at 340 or 180, the previous multiplier is kept. Angles wrap, so -20 acts
// as 340 and 450 as 90.
TEST(CrestMeter, TheNeedleAnglePicksTheMultiplier) {
  struct Case {
    float angle;
    // The multiplier held so far. No band yields 7, so a row that passes 7 shows that the angle
    // alone decided.
    int last;
    int multiplier;
  } cases[] = {
      {90, 7, 2},     {75, 7, 2},  {60, 7, 2},  {59.9f, 7, 3}, {25, 7, 3},     {24.9f, 7, 5},
      {0, 7, 5},      {-20, 3, 3}, {340, 3, 3}, {335, 5, 5},   {334.9f, 7, 3}, {300, 7, 3},
      {299.9f, 7, 2}, {270, 7, 2}, {269, 4, 4}, {180, 4, 4},   {450, 7, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QXSpinMeterLevelComplete::MultiplierFor(c.angle, c.last), c.multiplier) << c.angle;
}

// The completion panel opened on a won level with a reward of 10.
void Win(CrestRun& run, int level, int shown) {
  // These keys must be stored before LoadCrest, which builds the scene from them. Done starts at
  // 4, hence the 5 expected after each way on.
  PlayerPrefs::SetInt(QXProgression::kLevelKey, level);
  PlayerPrefs::SetInt(QXProgression::kShownKey, shown);
  PlayerPrefs::SetInt(QXProgression::kDoneKey, 4);
  (void)run;
}

TEST_F(CrestRun, EachWayOnPaysOnceStoresTheKeysAndLoadsItsScene) {
  enum Way { Skip, Unlock, Watched, Unwatched };
  struct Case {
    const char* name;
    Way way;
    // The shown count picks the scene. Skip adds one before choosing, so 2 becomes 3 and leads to
    // the duel; unlock chooses first, so 2 still leads to the road and only 3 to the duel.
    int level, shown;
    // The wallet's whole change, including what the panel paid on opening, and the level index
    // stored afterwards.
    int paid, levelAfter;
    const char* scene;
  } cases[] = {
      {"skip at shown 1", Skip, 0, 1, kReward, 1, "Quakestride"},
      {"skip at shown 2 reaches the duel", Skip, 3, 2, kReward, 4, "Boss"},
      {"unlock at shown 2 chooses before counting", Unlock, 0, 2, kReward, 1, "Quakestride"},
      {"unlock at shown 3", Unlock, 0, 3, kReward, 1, "Boss"},
      {"skip on the last level wraps to 0", Skip, 14, 0, kReward, 0, "Quakestride"},
      {"unlock on the last level wraps to 0", Unlock, 14, 0, kReward, 0, "Quakestride"},
      {"watched x5 on the last level wraps to 2", Watched, 14, 0, 5 * kReward, 2, "Quakestride"},
      {"unwatched on the last level wraps to 2, paid once", Unwatched, 14, 0, kReward, 2,
       "Quakestride"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Win(*this, c.level, c.shown);
    // The cases share one game and its stored keys, so the wallet keeps growing and payments are
    // measured from this value.
    const int wallet = Pref("LifeTimeScore");
    LoadCrest();
    Wallet().RewardValue = kReward;
    // Showing the panel twice must pay once; a second payment would make the difference 20.
    Ui().ShowComplete();
    Ui().ShowComplete();
    game().Step(2);
    EXPECT_EQ(Pref("LifeTimeScore") - wallet, kReward) << "paid when the panel shows";
    switch (c.way) {
      case Skip:
        // A doubled press must count once, or the first case would store level 2 instead of 1.
        Ui().NextBtnInterstitial();
        Ui().NextBtnInterstitial();
        break;
      case Unlock:
        // From 0 percent one showing fills to 20, so the panel offers btnNext rather than
        // btnCollect, whatever earlier cases left behind.
        PlayerPrefs::SetInt(QXUnlockItemWithPercentage::NextPackIndexKey, 0);
        PlayerPrefs::SetInt(QXUnlockItemWithPercentage::UnlockPercentageKey, 0);
        ASSERT_TRUE(game().Tap("CompleteUI/Card/btnUnlock"));
        ASSERT_TRUE(game().TapWhenShown("UnlockPanel/Card/btnNext", 5));
        break;
      case Watched:
      case Unwatched: {
        // The ad's outcome has to be scripted before the tap that asks for the ad.
        game().ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(),
                                 c.way == Watched ? Show::Rewarded : Show::DismissedEarly);
        // The needle stopped over the x5 band.
        engine::GameObject* needleObject = engine::UiPath::Find("CompleteUI/Card/SpinMeter/Needle");
        ASSERT_NE(needleObject, nullptr);
        engine::Transform& needle = needleObject->transform();
        // A running tween would turn the needle away from the angle set next.
        engine::DOTween::Kill(needle);
        // At 10 degrees a watched ad raises the 10 already paid to 50 in total; an ad dismissed
        // early leaves it at 10.
        needle.setLocalEulerAngles({0, 0, 10});
        ASSERT_TRUE(game().Tap("CompleteUI/Card/btnWatchAd"));
        // The result is ignored because the button may no longer take a tap; the sums below show
        // that nothing was paid or counted twice.
        game().Tap("CompleteUI/Card/btnWatchAd");
        break;
      }
    }
    // An interstitial, when one is ready, is closed by the player first.
    if (c.way == Skip && game().WaitFor("PlaceholderAd/CloseButton", 1))
      game().Tap("PlaceholderAd/CloseButton");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() != QXGameManager::kSceneName; }, 15));
    EXPECT_EQ(ActiveScene(), c.scene);
    // Leaves time for a late second payment or count to show up before the keys are read.
    game().Step(3);
    EXPECT_EQ(Pref("LifeTimeScore") - wallet, c.paid);
    EXPECT_EQ(Pref("TotalCoinsCount"), Pref("LifeTimeScore")) << "the running total follows";
    EXPECT_EQ(Pref(QXProgression::kLevelKey), c.levelAfter);
    EXPECT_EQ(Pref(QXProgression::kShownKey), c.shown + 1);
    EXPECT_EQ(Pref(QXProgression::kDoneKey), 5);
  }
}

TEST_F(CrestRun, AWinKilledAtThePaymentIsPaidOnceOrNotAtAll) {
  // The fixture's game ends before the fork, so the child inherits no running one. The data
  // directory stays, and both processes use it in turn.
  TearDown();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    StartGame();
    LoadCrest();
    Wallet().RewardValue = kReward;
    // The kill follows at once and runs no destructors or exit handlers, so only what this call
    // has already stored can survive.
    Ui().ShowComplete();
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  StartGame();
  const int paid = Pref("LifeTimeScore");
  // Both outcomes are allowed, but not a part payment or a double one.
  ASSERT_TRUE(paid == 0 || paid == kReward) << paid;
  // Paid goes with the next level: a restart never replays a paid level.
  EXPECT_EQ(Pref(QXProgression::kLevelKey), paid == kReward ? 1 : 0);
  EXPECT_EQ(Pref(QXProgression::kDoneKey), paid == kReward ? 1 : 0);
  // The panel of the next run pays its own level once more, not the old one twice.
  LoadCrest();
  Wallet().RewardValue = kReward;
  Ui().ShowComplete();
  EXPECT_EQ(Pref("LifeTimeScore"), paid + kReward);
}

// The rows run in order on one stored boss number. Done counts 3, 7 and 11 move the look through
// 1, 2 and back to 0, while 0 and 4 leave it alone.
TEST(CrestBoss, EveryFourthLevelMovesTheBossLookOnWithinThree) {
  // Declared before the game, so the directory is removed only after the game is destroyed.
  testsupport::TempDir dir{"deepfin-crest-boss"};
  e2e::GameRun game(dir.path() / "data");
  game.Start();
  struct Case {
    int done;
    int boss, count;
  } cases[] = {{0, 0, 0}, {3, 1, 2}, {4, 1, 2}, {7, 2, 3}, {11, 0, 0}, {3, 1, 2}, {3, 2, 3}};
  for (const Case& c : cases) {
    int count = 0;
    EXPECT_EQ(QXBigBoss::AdvanceBossNumber(c.done, count), c.boss) << c.done;
    EXPECT_EQ(PlayerPrefs::GetInt(QXBigBoss::kCountKey, 0), c.count) << c.done;
  }
  // A damaged stored number shows the first look and starts the cycle again.
  PlayerPrefs::SetInt(QXBigBoss::kBossKey, 9);
  // 9 lies outside the looks 0 to 2. The next move gives 1, which shows that counting resumed from
  // 0.
  int count = 0;
  EXPECT_EQ(QXBigBoss::AdvanceBossNumber(0, count), 0);
  EXPECT_EQ(QXBigBoss::AdvanceBossNumber(3, count), 1);
}

// Row order matters: the last row leaves the pack index at 5, which the final check relies on as
// the state with everything collected.
TEST_F(CrestRun, TheUnlockPanelFillsCollectsAndStepsAsideWhenAllAreCollected) {
  struct Case {
    const char* name;
    int percent, pack;
    const char* button;  // what shows: the button pressed
    int percentAfter, packAfter;
  } cases[] = {
      {"a showing adds 20", 20, 0, "btnNext", 40, 0},
      {"at 100 it collects at once", 100, 1, "btnCollect", 0, 2},
      {"a last one at 80 fills and is collected", 80, 4, "btnCollect", 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt(QXUnlockItemWithPercentage::UnlockPercentageKey, c.percent);
    PlayerPrefs::SetInt(QXUnlockItemWithPercentage::NextPackIndexKey, c.pack);
    LoadCrest();
    Ui().ShowComplete();
    // Opens the unlock panel directly. The showing itself adds 20, so 80 reaches 100 and offers
    // btnCollect, which resets the percentage and moves the pack on.
    Ui().NextCallBack();
    ASSERT_TRUE(game().TapWhenShown(std::string("UnlockPanel/Card/") + c.button, 5));
    EXPECT_FALSE(game().Tap(std::string("UnlockPanel/Card/") + c.button)) << "one press only";
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() != QXGameManager::kSceneName; }, 5));
    EXPECT_EQ(Pref(QXUnlockItemWithPercentage::UnlockPercentageKey), c.percentAfter);
    EXPECT_EQ(Pref(QXUnlockItemWithPercentage::NextPackIndexKey), c.packAfter);
  }
  // Every creature collected: the panel goes straight on.
  LoadCrest();
  Ui().ShowComplete();
  Ui().NextCallBack();
  game().Step(2);
  EXPECT_NE(ActiveScene(), QXGameManager::kSceneName);
}

}  // namespace
}  // namespace Quakestride::cresttest

namespace Quakestride::cresttest {
namespace {

// Steps come in pages of five: 7 levels done gives first number 6 and current step 2, which is
// level 8.
TEST_F(CrestRun, TheLevelPathMarksDoneLevelsThePlayedOneAndTheRewards) {
  struct Case {
    int done;
    int current;
    int firstNumber;
    // Rewards sit on levels 3, 6, 10 and 14 and vanish once their level is done: with 7 done,
    // level 6 shows none and level 10, step 4, still does.
    std::vector<int> icons;  // the steps showing a reward
  } cases[] = {{0, 0, 1, {2}}, {2, 2, 1, {2}},   {3, 3, 1, {}},   {5, 0, 6, {0, 4}},
               {7, 2, 6, {4}}, {12, 2, 11, {3}}, {14, 4, 11, {}}, {20, 0, 21, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done);
    engine::PlayerPrefs::SetInt(QXProgression::kDoneKey, c.done);
    LoadCrest();
    auto* path = engine::UiPath::Find("StartUI/LevelPath")->GetComponent<QXLevelManagerUI>();
    ASSERT_NE(path, nullptr);
    for (int i = 0; i < QXLevelManagerUI::kSteps; ++i) {
      engine::GameObject& b = *path->LevelBtn[static_cast<std::size_t>(i)];
      // The checks depend on the order of a button's children: 1 marks the current level, 2 a done
      // one, 3 holds the number and 5 the reward icon.
      auto child = [&](int k) { return b.transform().children()[static_cast<std::size_t>(k)]; };
      EXPECT_EQ(child(1)->gameObject().activeSelf(), i == c.current) << i;
      EXPECT_EQ(child(2)->gameObject().activeSelf(), i < c.current) << i;
      EXPECT_EQ(child(3)->gameObject().GetComponent<engine::Text>()->text(),
                std::to_string(c.firstNumber + i));
      const bool icon = std::find(c.icons.begin(), c.icons.end(), i) != c.icons.end();
      EXPECT_EQ(child(5)->gameObject().activeSelf(), icon) << i;
    }
  }
}

}  // namespace
}  // namespace Quakestride::cresttest
