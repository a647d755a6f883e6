// The "Boss" scene's tap duel on the simulated clock: ten accepted taps win before the second
// strike, no taps lose at the fifth strike, each end is the only one, and Next plays the runner's
// next level.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/render/MeshView.h"
#include "src/modes/runner/fishrun/BigBoss.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/LevelPrefabManager.h"
#include "src/modes/runner/fishrun/boss/BossScene.h"
#include "src/modes/runner/fishrun/boss/FightManager.h"
#include "src/modes/runner/fishrun/boss/FighterBoss.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

void LoadBoss(e2e::GameRun& game) {
  engine::Process::Current().scenes().LoadScene(BossScene::kName);
  game.Step(2);
}

void Press(e2e::GameRun& game) {
  auto& input = engine::Process::Current().Get<engine::Input>();
  input.InjectPointerDown(0, {540, 960});
  game.Step(1);
  input.InjectPointerUp(0);
  game.Step(2);
}

TEST_F(RunnerRun, TenTapsWinTheBossDuelBeforeTheSecondStrike) {
  LoadBoss(game());
  FightManager& fight = *FightManager::Instance();
  HelasthBar& boss = *UiManager::Instance()->EnemyHealthBar;
  HelasthBar& player = *UiManager::Instance()->PlayerHealthBar;
  // Presses before the fight starts do nothing.
  for (int i = 0; i < 10; ++i) Press(game());
  EXPECT_FALSE(fight.startGame);
  EXPECT_FLOAT_EQ(boss.Current, 100);
  ASSERT_TRUE(RunUntil([&] { return fight.startGame; }, 4));
  int presses = 0;
  while (!fight.IsGameOver && presses < 200) {
    Press(game());
    ++presses;
  }
  ASSERT_TRUE(fight.won);
  EXPECT_LE(boss.Current, 0);
  EXPECT_LE(presses, 10 * 6 + 1) << "one tap per 0.6 s tick";
  EXPECT_FLOAT_EQ(player.Current, 80) << "only the first strike landed";
  // Strikes due after the win do not land; the win screen follows.
  game().Advance(6);
  EXPECT_FLOAT_EQ(player.Current, 80);
  EXPECT_TRUE(game().Has("CompleteUI/Card/btnNext"));
  EXPECT_FALSE(game().Has("EndUi/Card"));
  // Next plays the runner's next level (here from index 0 to 1).
  ASSERT_TRUE(game().Tap("CompleteUI/Card/btnNext")) << game().lastError();
  game().Step(3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelPrefabManager::kLevelKey, 0), 1);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(Manager().currentLvlPrefab->name(), "102");
}

TEST_F(RunnerRun, WithoutTapsTheBossDuelIsLostAtTheFifthStrike) {
  LoadBoss(game());
  FightManager& fight = *FightManager::Instance();
  HelasthBar& player = *UiManager::Instance()->PlayerHealthBar;
  game().Advance(24.0f);
  EXPECT_FALSE(fight.IsGameOver) << "four strikes by 20.7 s";
  EXPECT_FLOAT_EQ(player.Current, 20);
  game().Advance(1.5f);
  EXPECT_TRUE(fight.IsGameOver);
  EXPECT_FALSE(fight.won);
  EXPECT_FLOAT_EQ(player.Current, 0);
  EXPECT_TRUE(game().Has("EndUi/Card/btnRetry"));
  game().Advance(10);
  EXPECT_FLOAT_EQ(player.Current, 0) << "nothing lands after the end";
  auto* audio = engine::Process::Current().Get<engine::AudioSystem>().nullBackend();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->PlayCount("HitByEnemySFX"), 5) << "one blow sound a strike";
  EXPECT_FALSE(game().Has("CompleteUI/Card"));
  // Retry starts the duel afresh.
  ASSERT_TRUE(game().Tap("EndUi/Card/btnRetry")) << game().lastError();
  game().Step(3);
  EXPECT_FLOAT_EQ(UiManager::Instance()->PlayerHealthBar->Current, 100);
  EXPECT_FALSE(FightManager::Instance()->IsGameOver);
}

}  // namespace
}  // namespace Quakestride::runnertest

namespace Quakestride::runnertest {
namespace {

// The boss follows the shown level: a new one every four levels, back to the first after five,
// and a replayed level keeps its boss (the stored number does not move on at every start).
TEST_F(RunnerRun, TheBossFollowsTheShownLevelAndARetryKeepsIt) {
  struct Case {
    int shown;
    int boss;
  } cases[] = {{1, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {12, 3}, {16, 4}, {19, 4}, {20, 0}};
  for (const Case& c : cases) EXPECT_EQ(BigBoss::BossNumberFor(c.shown), c.boss) << c.shown;
  engine::PlayerPrefs::SetInt(StorageManager::kShownLevelKey, 3);  // shown level 4
  for (int start = 0; start < 2; ++start) {
    LoadRunner();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BigBoss::kBossKey, -1), 1);
    EXPECT_EQ(Manager()
                  .Boss->transform()
                  .Find("Model")
                  ->gameObject()
                  .GetComponent<engine::MeshView>()
                  ->shape(),
              "Squid");
  }
}

}  // namespace
}  // namespace Quakestride::runnertest
