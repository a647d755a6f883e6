// A crowd runner level to its end in the installed game: the level ends once, the victory panel
// pays the level's points once (also when the game is killed at the payment), the close stores
// the next level, and the strip's button takes the player on to the next scene.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "src/modes/runner/tallyhorde/enemyManager.h"
#include "src/modes/runner/tallyhorde/screens/CompleteUi.h"
#include "src/shop/reward/SpinMeterLevelComplete.h"
#include "tests/modes/runner/tallyhorde/TallyRun.h"

namespace tallytest {
namespace {

constexpr int kCoins = 1;

class CrowdLevel : public TallyRun {
 protected:
  int Coins() const { return static_cast<int>(game().ResourceAmount(kCoins).value_or(-1)); }
  e2e::GameRun& game() const { return const_cast<CrowdLevel*>(this)->TallyRun::game(); }
  static int Wallet() { return engine::PlayerPrefs::GetInt(CrowdPoints::kWalletKey, 0); }
  static int Level() { return engine::PlayerPrefs::GetInt(GameMangerCount::kLevelKey, 0); }
  static bool ActiveIs(const std::string& name) {
    auto& scenes = engine::Process::Current().scenes();
    return scenes.hasActiveScene() && scenes.activeScene().name() == name;
  }
  // The first level played down the middle: x4, x3, a group of three, +6, the jump, the finish
  // and the end-of-line group of five with the boss.
  void PlayFirstLevel() {
    Load();
    Crowd().transform().setLocalPosition({-TallyhordeScene::kGateX, 0, 0});
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Hub().levelOver(); }, 90));
    ASSERT_TRUE(Hub().levelCompleted());
  }
};

TEST_F(CrowdLevel, TheFirstLevelReachesTheBossAndPaysItsPointsOnce) {
  const int coins = Coins();
  PlayFirstLevel();
  EXPECT_TRUE(Panel().gameObject().activeSelf());
  const int points = Points();
  EXPECT_EQ(points, 3 + 5) << "three of the group and five of the boss's group";
  EXPECT_EQ(Panel().rewardAmount, points);
  EXPECT_TRUE(game().Has("TallyEndCanvas/CompleteUi/btnNextLevel"));
  EXPECT_EQ(game().TextOf("TallyEndCanvas/CompleteUi/txtCurrency"), std::to_string(points));
  // Another kill, contact with the boss or the end trigger, or a failure, changes nothing.
  CrowdPoints::Instance()->IncreasePoints(5);
  Hub().LevelEnd();
  Hub().Failed();
  EXPECT_EQ(Points(), points);
  EXPECT_EQ(Panel().rewardAmount, points);
  EXPECT_FALSE(game().Has("TallyEndCanvas/FailPanel"));

  ASSERT_TRUE(game().Tap("TallyEndCanvas/LevelCompletePanel/SpinMeter/NextButton"))
      << game().lastError();
  EXPECT_EQ(Coins(), coins + points);
  EXPECT_EQ(Wallet(), points);
  EXPECT_EQ(Level(), 1);
  Panel().OnNextCallBack();
  Hub().OnCloseLevelComplete();
  ASSERT_TRUE(RunUntil([] { return ActiveIs("RPGScene_Portrait"); }, 5));
  EXPECT_EQ(Coins(), coins + points);
  EXPECT_EQ(Wallet(), points);
  EXPECT_EQ(Level(), 1);
}

// The end-of-line group beaten before any member reached the boss still completes the level.
TEST_F(CrowdLevel, BeatingTheEndOfLineGroupCompletesTheLevel) {
  LoadEmptyRoad();
  GrowTo(12);
  engine::GameObject& group = TallyhordeScene::EnemyGroup(Track(), 3, 3, true);
  game().Step(2);
  auto& enemies = *group.transform().GetChild(1)->gameObject().GetComponent<enemyManager>();
  ASSERT_NE(enemies.boss(), nullptr);
  EXPECT_EQ(enemies.CounterTxt->text(), "4") << "the count includes the boss";
  enemies.boss()->gameObject().GetComponent<engine::SphereCollider>()->setEnabled(false);
  StartRun();
  ASSERT_TRUE(RunUntil([] { return Hub().levelOver(); }, 30));
  EXPECT_TRUE(Hub().levelCompleted());
  EXPECT_EQ(Points(), 3);
  EXPECT_EQ(Panel().rewardAmount, 3);
}

TEST_F(CrowdLevel, TheNextLevelButtonPaysOnTheWayAndAlternatesTheScenes) {
  EXPECT_EQ(CompleteUi::NextLevelAfter("Tallyhorde"), "Tallyhorde1");
  EXPECT_EQ(CompleteUi::NextLevelAfter("Tallyhorde1"), "Tallyhorde");
  EXPECT_EQ(CompleteUi::NextLevelAfter("Tallyhorde2"), "Tallyhorde");
  const int coins = Coins();
  PlayFirstLevel();
  const int points = Points();
  ASSERT_TRUE(game().Tap("TallyEndCanvas/CompleteUi/btnNextLevel")) << game().lastError();
  ASSERT_TRUE(RunUntil([] { return ActiveIs("Tallyhorde1"); }, 6));
  EXPECT_EQ(Coins(), coins + points);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Points(), 0) << "a new level starts without points";
}

TEST_F(CrowdLevel, AFailedLevelRetriesTheSameSceneAndKeepsTheLevelNumber) {
  Load("Tallyhorde2");
  // No gate taken: the group of ten meets a crowd of one or three.
  Crowd().transform().setLocalPosition({0, 0, 0});
  StartRun();
  ASSERT_TRUE(RunUntil([] { return Hub().levelOver(); }, 60));
  ASSERT_TRUE(Hub().levelFailed());
  ASSERT_TRUE(game().Tap("TallyEndCanvas/FailPanel/btnRetry")) << game().lastError();
  game().Step(3);
  EXPECT_TRUE(ActiveIs("Tallyhorde2"));
  EXPECT_FALSE(Hub().levelOver());
  EXPECT_EQ(Level(), 0);
}

// Killed at the payment, the game keeps the coins, the runner wallet and the next level together.
TEST_F(CrowdLevel, KilledAtThePaymentTheLevelIsPaidOnceOrNotAtAll) {
  const int coins = Coins();
  EndGame();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    StartGame();
    PlayFirstLevel();
    Panel().spinMeterLevelComplete->btnNext->Press();
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  StartGame();
  const int paid = Coins() - coins;
  EXPECT_TRUE(paid == 8 || paid == 0) << paid;
  EXPECT_EQ(Wallet(), paid);
  EXPECT_EQ(Level(), paid ? 1 : 0);
  EndGame();
  StartGame();
  EXPECT_EQ(Coins() - coins, paid);
}

}  // namespace
}  // namespace tallytest
