// SharkDefense battles, headless and seeded: the player's tower releases its units while the
// finger is down, gates multiply them, the enemy grows with the level, and a fallen tower ends the
// battle once, with one reward and one level step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/shooting/sharkdefense/DefenseRun.h"
#include "src/modes/shooting/sharkdefense/LevelScaling.h"
#include "src/modes/shooting/sharkdefense/PlayerMoverDefense.h"
#include "src/modes/shooting/sharkdefense/enemySpawner.h"
#include "src/modes/shooting/sharkdefense/gateScript.h"
#include "src/modes/shooting/sharkdefense/playerControllerSpawner.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shop/pass/PanelFreePass.h"

namespace {

using namespace wall_keep;
using wall_keep::deftest::DefenseRun;

constexpr int kCoins = 1;

template <class T>
std::vector<T*> All() {
  std::vector<T*> found;
  for (engine::GameObject* root :
       engine::Process::Current().scenes().activeScene().GetRootGameObjects())
    for (T* c : root->GetComponentsInChildren<T>()) found.push_back(c);
  return found;
}
enemySpawner* EnemyTower() {
  auto towers = All<enemySpawner>();
  return towers.empty() ? nullptr : towers.front();
}
playerControllerSpawner* PlayerTower() {
  auto towers = All<playerControllerSpawner>();
  return towers.empty() ? nullptr : towers.front();
}
int Units(bool enemy) {
  int n = 0;
  for (auto* unit : All<PlayerMoverDefense>()) n += unit->enemy == enemy;
  return n;
}

TEST(LevelScaling, EnemyGrowsWithTheLevelAndGatesAboveFiveAndTen) {
  struct Row {
    int level, health;
    float tick, bonus;
    int gate;
  };
  for (const Row& r :
       {Row{0, 10, 0.75f, 0, 0}, Row{1, 13, 0.70f, 0.2f, 0}, Row{5, 25, 0.50f, 1.0f, 0},
        Row{6, 28, 0.45f, 1.2f, 1}, Row{9, 37, 0.30f, 1.8f, 1}, Row{10, 40, 0.25f, 2.0f, 1},
        Row{11, 40, 0.25f, 2.0f, 2}, Row{40, 40, 0.25f, 2.0f, 2}}) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(LevelScaling::EnemyTowerHealth(r.level), r.health);
    EXPECT_NEAR(LevelScaling::EnemyReleaseTick(r.level), r.tick, 1e-5f);
    EXPECT_NEAR(LevelScaling::EnemySpeedBonus(r.level), r.bonus, 1e-5f);
    EXPECT_EQ(LevelScaling::GateBonus(r.level), r.gate);
  }
  const std::vector<float> copies = {
      PlayerMoverDefense::GateCopyX(2, 0), PlayerMoverDefense::GateCopyX(2, 1),
      PlayerMoverDefense::GateCopyX(2, 2), PlayerMoverDefense::GateCopyX(2, 3),
      PlayerMoverDefense::GateCopyX(2, 4)};
  EXPECT_EQ(copies, (std::vector<float>{1.5f, 2.5f, 1.0f, 3.0f, 0.5f}));
}

// A held finger at level 0: the units flow, the gates multiply them, the enemy tower (10) falls;
// the victory panel shows 20 coins a second later and pays them once; its close raises the level
// and brings two more stars (four in all); the first win sends its events once.
TEST_F(DefenseRun, AHeldFingerBringsDownTheEnemyTowerAndTheWinIsPaidOnce) {
  Open(0);
  const long long coinsBefore = game.ResourceAmount(kCoins).value_or(-1);
  const int starsBefore = PanelFreePass::StarCount();
  ASSERT_NE(EnemyTower(), nullptr);
  EXPECT_EQ(EnemyTower()->health, 10);
  Press();
  bool fell = false;
  for (int frame = 0; frame < 30 * 120 && !fell; ++frame) {
    game.Step();
    fell = Manager().isGameOver;
  }
  Release();
  ASSERT_TRUE(fell) << "the enemy tower still stands with " << EnemyTower()->health;
  ASSERT_NE(PlayerTower(), nullptr);
  EXPECT_GT(PlayerTower()->health, 0) << "the player's tower fell first";
  EXPECT_FALSE(game.Has("LevelCompletePanel"));
  game.Advance(1.1f);
  ASSERT_TRUE(game.Has("LevelCompletePanel"));
  EXPECT_EQ(game.TextOf("LevelCompletePanel/txtReward"), "20");
  EXPECT_EQ(Units(false) + Units(true), 0) << "the units leave the field at the end";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(enemySpawner::kCompleteCountKey, 1), 2);
  const auto vault = game.VaultKeys();
  EXPECT_NE(std::find(vault.begin(), vault.end(), "vrel_defence_battle_complete_1"), vault.end());

  ASSERT_TRUE(game.Tap("LevelCompletePanel/SpinMeter/NextButton")) << game.lastError();
  ASSERT_TRUE(game.WaitFor("StartPanelFight/btnPlay", 6.0f)) << "not home after the reward";
  EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1), coinsBefore + 20);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager_def::kLevelKey, 0), 1);
  EXPECT_EQ(PanelFreePass::StarCount(), starsBefore + 4);
}

// From an empty bar a held finger releases a unit every 0.35 s: 19 small ones, then a big one
// about 6.7 s after the first release, and the bar is empty again.
TEST_F(DefenseRun, EveryTwentiethReleaseIsABigUnit) {
  Open(0);
  playerControllerSpawner* tower = PlayerTower();
  ASSERT_NE(tower, nullptr);
  tower->health = 1000;  // the enemy's units do not end this count
  auto bigOnField = [] {
    for (auto* unit : All<PlayerMoverDefense>())
      if (unit->gameObject().name() == "PlayerBigUnit") return true;
    return false;
  };
  Press();
  game.Step();
  ASSERT_EQ(tower->releases(), 1);
  int frames = 0;
  for (; frames < 30 * 10 && tower->releases() < 20; ++frames) {
    game.Step();
    if (tower->releases() < 20) ASSERT_FALSE(bigOnField()) << tower->releases();
  }
  ASSERT_EQ(tower->releases(), 20);
  EXPECT_TRUE(bigOnField());
  // 19 waits of 0.35 s, each ending at the first frame after it.
  const float seconds = static_cast<float>(frames) / 30.0f;
  EXPECT_GE(seconds, 19 * 0.35f - 0.01f);
  EXPECT_LE(seconds, 19 * (0.35f + 1.0f / 30) + 0.01f);
  EXPECT_FLOAT_EQ(tower->fillImg->fillAmount(), 0.0f);
  Release();
  game.Advance(1.0f);
  EXPECT_EQ(tower->releases(), 20) << "no release without the finger";
}

// The level picks the layout in a cycle and raises the gates: level 5 builds the second layout,
// level 6 shows a gate of 3 as 4 and level 11 as 5. The runners' spelling loads the same battle.
TEST_F(DefenseRun, LayoutsCycleAndGatesGrowWithTheLevel) {
  Open(5);
  EXPECT_NE(engine::GameObject::Find("Level2"), nullptr);
  auto values = [] {
    std::vector<int> v;
    for (auto* gate : All<gateScript>()) v.push_back(gate->gateValue);
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(values(), (std::vector<int>{2, 3}));
  engine::PlayerPrefs::SetInt(GameManager_def::kLevelKey, 6);
  engine::Process::Current().scenes().LoadScene(DefenseSetup::kRunnerSceneName);
  game.Step(2);
  EXPECT_NE(engine::GameObject::Find("Level3"), nullptr);
  EXPECT_EQ(values(), (std::vector<int>{3, 3, 4}));
  EXPECT_EQ(EnemyTower()->health, 28);
  engine::PlayerPrefs::SetInt(GameManager_def::kLevelKey, 11);
  engine::Process::Current().scenes().LoadScene(DefenseSetup::kScene);
  game.Step(2);
  EXPECT_EQ(values(), (std::vector<int>{4, 4}));
  for (auto* gate : All<gateScript>())
    EXPECT_EQ(gate->textValue->text(), std::to_string(gate->gateValue));
}

// A player unit through a gate of 3 becomes three units at x - 0.5, x + 0.5 and x - 1; enemy units
// pass gates unchanged.
TEST_F(DefenseRun, AGateMakesItsCopiesBesideThePassingUnit) {
  Open(0);
  PlayerTower()->health = 1000;
  auto gates = All<gateScript>();
  ASSERT_EQ(gates.size(), 1u);
  gates.front()->gateValue = 3;
  const float gateX = gates.front()->transform().position().x;
  Press();
  game.Step();
  Release();
  ASSERT_EQ(Units(false), 1);
  std::vector<float> xs;
  for (int frame = 0; frame < 30 * 6 && xs.empty(); ++frame) {
    game.Step();
    if (Units(false) == 3) {
      game.Advance(0.6f);
      for (auto* unit : All<PlayerMoverDefense>())
        if (!unit->enemy) xs.push_back(unit->transform().position().x - gateX);
    }
  }
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[0], -1.0f, 0.05f);
  EXPECT_NEAR(xs[1], -0.5f, 0.05f);
  EXPECT_NEAR(xs[2], 0.5f, 0.05f);
}

// Wins number their events: the first five send theirs once (and log them), later ones only count.
// A loss changes no counter and the restart keeps the level.
TEST_F(DefenseRun, WinsNumberTheirEventsAndALossKeepsTheLevel) {
  Open(2);
  engine::PlayerPrefs::SetInt(enemySpawner::kCompleteCountKey, 6);
  EnemyTower()->health = 0;
  game.Step(2);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(enemySpawner::kCompleteCountKey, 1), 7);
  const auto vault = game.VaultKeys();
  EXPECT_EQ(std::count(vault.begin(), vault.end(), "vrel_defence_battle_complete_6"), 0);

  engine::Process::Current().scenes().LoadScene(DefenseSetup::kScene);
  game.Step(2);
  PlayerTower()->health = 0;
  game.Step(2);
  EXPECT_TRUE(Manager().isGameOver);
  game.Advance(1.1f);
  ASSERT_TRUE(game.Has("FailPanel"));
  EXPECT_FALSE(game.Has("LevelCompletePanel"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(enemySpawner::kCompleteCountKey, 1), 7);
  ASSERT_TRUE(game.Tap("FailPanel/btnRestart")) << game.lastError();
  game.Step(2);
  EXPECT_FALSE(Manager().isGameOver);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager_def::kLevelKey, 0), 2);
}

}  // namespace

namespace {

// The victory panel's ad path: a watched meter ad multiplies the 20 coins and pays them once; the
// level and the stars rise once with it.
TEST_F(DefenseRun, AWatchedMeterAdPaysTheMultipliedRewardOnce) {
  Open(3);
  const long long coinsBefore = game.ResourceAmount(kCoins).value_or(-1);
  const int starsBefore = PanelFreePass::StarCount();
  EnemyTower()->health = 0;
  game.Step(2);
  ASSERT_TRUE(game.WaitFor("LevelCompletePanel", 2.0f));
  game.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), Tovrik::LocalAdMediation::Show::Rewarded);
  ASSERT_TRUE(game.Tap("LevelCompletePanel/SpinMeter/WatchAdButton")) << game.lastError();
  EXPECT_FALSE(game.Has("LevelCompletePanel/SpinMeter/NextButton")) << "one choice only";
  ASSERT_TRUE(game.WaitFor("StartPanelFight/btnPlay", 8.0f)) << "not home after the ad";
  const long long paid = game.ResourceAmount(kCoins).value_or(-1) - coinsBefore;
  EXPECT_TRUE(paid == 40 || paid == 60 || paid == 100) << paid;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager_def::kLevelKey, 0), 4);
  EXPECT_EQ(PanelFreePass::StarCount(), starsBefore + 4);
  game.Advance(2.0f);
  EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1) - coinsBefore, paid);
}

}  // namespace

namespace {

// A battle scene without level layouts builds nothing and says so, instead of dividing by the
// empty list's length.
TEST_F(DefenseRun, ABattleWithoutLayoutsBuildsNothing) {
  e2e::PassStartUp(game);
  engine::PlayerPrefs::SetInt(GameManager_def::kLevelKey, 3);
  engine::Process::Current().scenes().Register("EmptyBattle", 150, [](engine::Scene& scene) {
    engine::Scene::BuildScope building(scene);
    engine::GameObject::Create("GameManager_def").AddComponent<GameManager_def>();
  });
  engine::Process::Current().scenes().LoadScene("EmptyBattle");
  game.Step(3);
  ASSERT_FALSE(GameManager_def::IsInstanceNull());
  EXPECT_EQ(Manager().levelNo, 3);
  EXPECT_TRUE(All<gateScript>().empty());
}

}  // namespace
