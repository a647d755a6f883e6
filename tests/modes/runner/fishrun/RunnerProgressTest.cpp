// The stomping runner's level progression and its end: thirty levels in a row with their events
// and rating prompts, and the tap duel on the simulated clock paying the reward once, also across
// a restart of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "src/modes/runner/fishrun/Boss.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/LevelLibrary.h"
#include "src/modes/runner/fishrun/LevelPrefabManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/shop/board/PGBoard.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

// The rating prompt of the runner's own services, recorded (the real one asks at level 2).
class RecordingRunnerServices : public FishRunServices {
 public:
  bool RateGameIfEligible(int level) override {
    levels.push_back(level);
    return level == 2;
  }
  void CollectKey() override { ++keys; }
  std::vector<int> levels;
  int keys = 0;
};

TEST_F(RunnerRun, ThirtyLevelsInARowFollowTheLevelListAndItsEvents) {
  auto recording = std::make_shared<RecordingRunnerServices>();
  RunnerContext::Current().SetServices(RunnerContext::Current().sharedServices(), recording);
  std::vector<int> stored;
  std::vector<std::string> built;
  for (int i = 0; i < 30; ++i) {
    LoadRunner();
    built.push_back(Manager().currentLvlPrefab->name());
    Manager().GameEndUi();
    Manager().NextLevelLoad();
    game().Step(1);
    stored.push_back(engine::PlayerPrefs::GetInt(LevelPrefabManager::kLevelKey, 0));
  }
  std::vector<int> expected;
  for (int i = 1; i <= 23; ++i) expected.push_back(i);
  for (int i = 2; i <= 8; ++i) expected.push_back(i);
  EXPECT_EQ(stored, expected) << "after index 23 the list goes on from index 2";
  EXPECT_EQ(built[0], "101");
  EXPECT_EQ(built[1], "102");
  EXPECT_EQ(built[2], "111");
  EXPECT_EQ(built[14], "111");
  EXPECT_EQ(built[23], "120");
  EXPECT_EQ(built[24], "111") << "the wrap plays index 2 again";
  // The rating is asked with the level index of every end; it prompts at index 2 only.
  ASSERT_EQ(recording->levels.size(), 30u);
  EXPECT_EQ(std::count(recording->levels.begin(), recording->levels.end(), 2), 2);
  // "battle_complete_1" .. "_30" once each; a 31st level end sends none.
  const auto events = game().AnalyticsEvents();
  for (int n = 1; n <= 30; ++n)
    EXPECT_EQ(std::count(events.begin(), events.end(), "battle_complete_" + std::to_string(n)), 1)
        << n;
  LoadRunner();
  Manager().GameEndUi();
  game().Step(1);
  const auto after = game().AnalyticsEvents();
  EXPECT_EQ(std::count(after.begin(), after.end(), "battle_complete_31"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kBattleCountKey, 0), 32);
}

// A press of the pointer in the middle of the screen, held for one frame.
void Press(e2e::GameRun& game) {
  auto& input = engine::Process::Current().Get<engine::Input>();
  input.InjectPointerDown(0, {540, 960});
  game.Step(1);
  input.InjectPointerUp(0);
  game.Step(2);  // 0.1 s between presses
}

TEST_F(RunnerRun, TheTapDuelKillsTheBossOnTheFifthAcceptedTapAndPaysOnce) {
  LoadRunner();
  Manager().StartIt();
  Follower().distanceTravelled = LevelLibrary::kRoadLength - LevelLibrary::kFinishBefore - 3;
  Storage().RewardValue = 3;  // three gems
  ASSERT_TRUE(RunUntil([&] { return Manager().IsFightScene; }, 10));
  HelasthBar& bossBar = *UiManager::Instance()->EnemyHealthBar;
  Boss& boss = *Manager().Boss->GetComponent<Boss>();
  EXPECT_TRUE(game().Has("RunnerUi/TapFastPanel"));
  int presses = 0;
  bool finishHimShown = false;
  while (!Manager().GameOver && presses < 60) {
    Press(game());
    ++presses;
    finishHimShown = finishHimShown || (bossBar.Current == 20 && game().Has("RunnerUi/FinishHim"));
  }
  ASSERT_TRUE(Manager().GameOver);
  EXPECT_LE(bossBar.Current, 0);
  EXPECT_TRUE(finishHimShown);
  // One press in every 0.6 s tick counts: five ticks for five blows.
  EXPECT_GE(presses, 4 * 6);
  EXPECT_LE(presses, 5 * 6 + 1);
  EXPECT_TRUE(boss.dead());
  const float deadBar = bossBar.Current;
  Press(game());
  EXPECT_FLOAT_EQ(bossBar.Current, deadBar) << "a tap after the end does nothing";

  // The knock-back multiplies the reward by 10; the level ends once the camera is on the player.
  int ends = 0;
  Manager().OnLevelEndEvent.Add([&] { ++ends; });
  ASSERT_TRUE(RunUntil([&] { return Manager().levelEnded(); }, 10));
  game().Step(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Storage().RewardValue, 30);
  EXPECT_TRUE(game().Has("FightCompleteUi/Card/btnNext"));
  EXPECT_EQ(game().TextOf("FightCompleteUi/Card/CoinText").value_or(""), "30");
  EXPECT_EQ(StorageManager::GetTotalCoin(), 30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(StorageManager::kShownLevelKey, 0), 1);
  EXPECT_EQ(engine::Process::Current().clock().timeScale(), 1) << "every end is at time scale 1";
  // Nothing pays it again: a second payment, another end, a late multiplication.
  EXPECT_EQ(Storage().PayReward(), 0);
  Manager().GameEndUi();
  Storage().MultiplyReward(10);
  Storage().IncreasePoints(5);
  game().Step(2);
  EXPECT_EQ(StorageManager::GetTotalCoin(), 30);

  // The payment is on disk: a new run of the game (as after the app was killed) keeps it once.
  game().Restart();
  game().Step(2);
  EXPECT_EQ(StorageManager::GetTotalCoin(), 30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(StorageManager::kShownLevelKey, 0), 1);
}

// The boss's knock-back breaks the walls behind it; the key wall credits a board key from the
// second level on, and never on the first.
TEST_F(RunnerRun, TheKeyWallCreditsABoardKeyFromTheSecondLevelOn) {
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    engine::PlayerPrefs::SetInt(LevelPrefabManager::kLevelKey, level);
    PGBoard::setUnlockedKeysAmount(0);
    LoadRunner();
    Manager().StartIt();
    Follower().distanceTravelled = LevelLibrary::kRoadLength - LevelLibrary::kFinishBefore - 3;
    ASSERT_TRUE(RunUntil([&] { return Manager().IsFightScene; }, 10));
    while (!Manager().GameOver) Press(game());
    ASSERT_TRUE(RunUntil([&] { return Manager().levelEnded(); }, 10));
    EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), level > 0 ? 1 : 0);
    EXPECT_EQ(game().Has("KeyManagerUI/KeyBar"), level > 0);
  }
}

}  // namespace
}  // namespace Quakestride::runnertest

namespace Quakestride::runnertest {
namespace {

// The wall walk: slow motion from the finish to the grab, the boss carried into the walls, the
// ninth wall not the end, the tenth the end with the reward multiplied once.
TEST_F(RunnerRun, TheWallWalkEndsAtTheTenthWallWithTheRewardMultipliedOnce) {
  LoadRunner();
  Manager().IsnewEndScene = true;
  Manager().StartIt();
  Follower().distanceTravelled = LevelLibrary::kRoadLength - LevelLibrary::kFinishBefore - 3;
  Storage().RewardValue = 2;
  auto& clock = engine::Process::Current().clock();
  ASSERT_TRUE(RunUntil([&] { return Rules().canGoForward; }, 10));
  EXPECT_FLOAT_EQ(clock.timeScale(), 0.2f);
  EXPECT_NEAR(clock.fixedDeltaTime(), 0.004f, 1e-6);
  Boss& boss = *Manager().Boss->GetComponent<Boss>();
  EXPECT_FALSE(boss.CanAttack);
  ASSERT_TRUE(RunUntil([&] { return Rules().grabbed(); }, 20));
  EXPECT_FLOAT_EQ(clock.timeScale(), 1);
  EXPECT_NEAR(clock.fixedDeltaTime(), 0.02f, 1e-6);
  ASSERT_TRUE(RunUntil([&] { return boss.count == 9; }, 40));
  game().Advance(0.5f);
  EXPECT_FALSE(Manager().levelEnded()) << "the ninth wall is not the end";
  EXPECT_EQ(Storage().RewardValue, 2);
  ASSERT_TRUE(RunUntil([&] { return Manager().levelEnded(); }, 10));
  EXPECT_EQ(boss.count, 10);
  EXPECT_FALSE(Rules().canGoForward);
  EXPECT_EQ(Storage().RewardValue, 20);
  game().Step(2);
  EXPECT_EQ(StorageManager::GetTotalCoin(), 20);
  EXPECT_FLOAT_EQ(UiManager::Instance()->PlayerHealthBar->Current, 100) << "the boss never strikes";
}

}  // namespace
}  // namespace Quakestride::runnertest
