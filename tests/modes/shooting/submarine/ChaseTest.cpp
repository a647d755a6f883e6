// Whole chases of scene "103", headless and seeded: the gun wears the enemy down, the enemy's rams
// wear the player down, and a chase ends once, with one outcome, one report and one reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "modes/shooting/submarine/SubmarineRun.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/submarine/DunetrailReward.h"
#include "src/modes/shooting/submarine/GameCanvas.h"
#include "src/modes/shooting/submarine/PlayerHelper.h"
#include "src/modes/shooting/submarine/Shooter.h"
#include "src/modes/shooting/submarine/UIManager.h"
#include "src/modes/shooting/submarine/screens/GameView.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace {

using Dunetrail::GameManager;
using Dunetrail::ResultType;
using Dunetrail::UIManager;
using Dunetrail::subtest::SubmarineRun;

constexpr int kCoins = 1;

float EnemyBar() {
  return UIManager::Instance()->gameCanvas->gameView->enemyFillImage->fillAmount();
}
bool LoseShown() {
  return UIManager::Instance()->panelLose->activeSelf();
}
bool WinShown() {
  return UIManager::Instance()->panelWin->gameObject().activeSelf();
}

// With the finger held and the turret straight the gun's ray runs into the enemy: every third
// one-second shot costs it a point, so 3 health go at the 9th hit; the win is paid once through
// the shared victory panel and the mode's level rises when the panel closes.
TEST_F(SubmarineRun, HeldFireKillsTheEnemyAtTheNinthHitAndPaysFifteenOnce) {
  Open(R"({"SubmarinePlayerHealth": 50})");
  const long long coinsBefore = game.ResourceAmount(kCoins).value_or(-1);
  const int gamesBefore = engine::PlayerPrefs::GetInt("TotalGameCount", 1);
  Press();
  game.Step();
  ASSERT_TRUE(Manager().isGameStarted) << "the first touch starts the chase";
  std::vector<float> bars;
  float last = EnemyBar();
  for (int frame = 0; frame < 30 * 12 && Enemy().health > 0; ++frame) {
    game.Step();
    if (EnemyBar() != last) bars.push_back(last = EnemyBar());
  }
  ASSERT_EQ(Enemy().health, 0);
  EXPECT_EQ(bars, (std::vector<float>{2.0f / 3, 1.0f / 3, 0.0f}));
  EXPECT_TRUE(Manager().outcomeClaimed());
  EXPECT_FALSE(Manager().isGameOver) << "the death animation runs first";
  game.Advance(2.3f);  // the rise, roll and slide, then Dead() 1.5 s later
  Release();
  ASSERT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::SUCCEED);
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(LoseShown());
  EXPECT_EQ(UIManager::Instance()->panelWin->rewardAmount, 15);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGameCount", 1), gamesBefore + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UIManager::kLevelKey, 0), 0)
      << "the level rises only when the panel closes";
  const auto vault = game.VaultKeys();
  EXPECT_NE(std::find(vault.begin(), vault.end(), "Submarine_Complete1"), vault.end());

  ASSERT_TRUE(game.Tap("LevelCompletePanel/SpinMeter/NextButton")) << game.lastError();
  ASSERT_TRUE(game.WaitFor("StartPanelFight/btnPlay", 6.0f)) << "not home after the reward";
  EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1), coinsBefore + 15);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UIManager::kLevelKey, 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGameCount", 1), gamesBefore + 1);
}

// Never firing after the start: the seeded rams take one point each at their impact, the third
// is fatal and the chase ends FAILED 2.25 s after it; nothing is paid and no counter moves.
TEST_F(SubmarineRun, TheThirdRamKillsThePlayerAndTheChaseIsLost) {
  Open();
  // The engines hum from the start; the siren comes with the chase.
  EXPECT_TRUE(Human().playerAudio->isPlaying());
  EXPECT_TRUE(Enemy().playerAudio->isPlaying());
  EXPECT_FALSE(Human().sirenSource->isPlaying());
  Press();
  game.Step();
  Release();
  game.Step();
  EXPECT_TRUE(Human().sirenSource->isPlaying());
  ASSERT_EQ(Human().health, 3);
  std::vector<int> healthSeen;
  int frames = 0;
  for (; frames < 30 * 60 && Human().health > 0; ++frames) {
    game.Step();
    if (healthSeen.empty() || healthSeen.back() != Human().health)
      healthSeen.push_back(Human().health);
  }
  ASSERT_EQ(healthSeen, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_FALSE(Manager().isGameOver);
  game.Advance(2.2f);
  EXPECT_FALSE(Manager().isGameOver);
  EXPECT_FALSE(Human().playerAudio->isPlaying()) << "the wreck is silent";
  EXPECT_FALSE(Human().sirenSource->isPlaying());
  EXPECT_TRUE(Enemy().playerAudio->isPlaying());
  game.Advance(0.1f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::FAILED);
  EXPECT_TRUE(LoseShown());
  EXPECT_FALSE(WinShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), 0);
  // The lose panel's restart keeps the level and reloads the chase.
  ASSERT_TRUE(game.Tap("PanelLose/btnRestart")) << game.lastError();
  game.Step(2);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_FALSE(GameManager::Instance()->isGameOver);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UIManager::kLevelKey, 0), 0);
}

// The first fatal hit settles the chase: a player destroyed while the enemy's wreck is still
// going down, or a helper attack that ends after the player's fatal hit, changes nothing.
TEST_F(SubmarineRun, TheFirstFatalHitDecidesTheChaseOnce) {
  Open();
  Press();
  game.Step();
  Release();
  for (int i = 0; i < 3; ++i) Enemy().TakeDamage(nullptr);
  Human().CrumbleRandomParts();
  Human().CrumbleRandomParts();
  Human().CrumbleRandomParts();  // the player's fatal hit, inside the enemy's 2.25 s
  game.Advance(3.0f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::SUCCEED);
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(LoseShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGameCount", 1), 2) << "one report of one game";
  Manager().GameOver(ResultType::FAILED);
  EXPECT_FALSE(LoseShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), 1);

  // The other way round: the player's fatal hit first, then the held gun is quiet and a late win
  // is ignored.
  engine::Process::Current().scenes().LoadScene(Dunetrail::SubmarineSetup::kScene);
  game.Step(2);
  Press();
  game.Step();
  for (int i = 0; i < 3; ++i) Human().CrumbleRandomParts();
  const int enemyHealth = Enemy().health;
  game.Advance(1.5f);
  EXPECT_EQ(Enemy().health, enemyHealth) << "the gun fired after the fatal hit";
  Manager().GameOver(ResultType::SUCCEED);
  EXPECT_FALSE(Manager().isGameOver);
  game.Advance(1.0f);
  Release();
  EXPECT_EQ(Manager().resultType, ResultType::FAILED);
  EXPECT_TRUE(LoseShown());
  EXPECT_FALSE(WinShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), 1);
}

// The win counter numbers the once-only events: wins 1 to 5 send their key unless the vault
// holds it; later wins only count.
TEST_F(SubmarineRun, CompletionEventsOncePerKeyForTheFirstFiveWins) {
  Open();
  struct Case {
    int countBefore;
    bool keyInVault;
    const char* key;
    bool sent;
  };
  const Case cases[] = {{0, false, "Submarine_Complete1", true},
                        {2, true, "Submarine_Complete3", false},
                        {4, false, "Submarine_Complete5", true},
                        {5, false, "Submarine_Complete6", false}};
  auto inVault = [this](const std::string& key) {
    const auto keys = game.VaultKeys();
    return std::count(keys.begin(), keys.end(), key);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::PlayerPrefs::SetInt("SubmarineCompleteCount", c.countBefore);
    if (c.keyInVault) {
      engine::PlayerPrefs::SetInt("SubmarineCompleteCount", c.countBefore);
      Manager().GameOver(ResultType::SUCCEED);  // a first win at this count fills the vault
      engine::Process::Current().scenes().LoadScene(Dunetrail::SubmarineSetup::kScene);
      game.Step(2);
      engine::PlayerPrefs::SetInt("SubmarineCompleteCount", c.countBefore);
    }
    const auto before = inVault(c.key);
    Manager().GameOver(ResultType::SUCCEED);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), c.countBefore + 1);
    EXPECT_EQ(inVault(c.key), c.sent ? before + 1 : before);
    EXPECT_LE(inVault(c.key), 1);
    engine::Process::Current().scenes().LoadScene(Dunetrail::SubmarineSetup::kScene);
    game.Step(2);
  }
}

// Every vibration of the chase goes through one gate: a request inside 0.25 s of the last one is
// dropped (a ram asks for 300 ms and 500 ms in one frame and vibrates 300 ms).
TEST_F(SubmarineRun, VibrationsInsideAQuarterSecondAreDropped) {
  Open();
  game.Advance(0.5f);
  auto& platform = engine::Process::Current().platform();
  const std::size_t before = platform.Vibrations().size();
  Manager().Vibrate(300);
  Manager().Vibrate(500);
  game.Advance(0.2f);
  Manager().Vibrate(150);
  game.Advance(0.1f);
  Manager().Vibrate(800);
  const std::vector<int> got(platform.Vibrations().begin() + static_cast<long>(before),
                             platform.Vibrations().end());
  EXPECT_EQ(got, (std::vector<int>{300, 800}));
}

}  // namespace

namespace {

// The helper submarine of a watched ad starts the chase 1 s after the ad and wins it 8 s after
// the ad without a shot; the enemy is started once although a touch started the chase first.
TEST_F(SubmarineRun, TheHelperOfAWatchedAdWinsTheChaseEightSecondsLater) {
  Open(R"({"BombEnabled": 1, "SubmarinePlayerHealth": 50})");
  game.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), Tovrik::LocalAdMediation::Show::Rewarded);
  auto* button = engine::GameObject::Find("SubmarineCanvas/MenuCanvas/btnHelper");
  ASSERT_NE(button, nullptr) << "the helper's button shows while the remote switch is on";
  engine::GameObject* helper = &button->GetComponent<DunetrailReward>()->playerHelper->gameObject();
  ASSERT_TRUE(game.Tap("MenuCanvas/btnHelper")) << game.lastError();
  EXPECT_FALSE(game.Has("MenuCanvas/btnHelper"));
  ASSERT_TRUE(game.WaitUntil([helper] { return helper->activeSelf(); }, 4.0f)) << "no helper";
  game.Advance(0.9f);
  EXPECT_FALSE(Manager().isGameStarted);
  game.Advance(0.2f);
  EXPECT_TRUE(Manager().isGameStarted);
  Press();  // a touch while the chase already runs starts nothing twice
  game.Step();
  Release();
  game.Advance(6.7f);
  EXPECT_FALSE(Manager().isGameOver);
  game.Advance(0.3f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::SUCCEED);
  EXPECT_FALSE(Enemy().gameObject().activeSelf());
  EXPECT_TRUE(WinShown());
}

// The helper's mine is a real mine: when it lands it goes off (its model hidden, the blast spawned
// below it), the enemy's hull flies apart in rigid pieces 0.2 s later, and the chase is won.
// A second ad for the same chase calls no second helper.
TEST_F(SubmarineRun, TheHelpersMineBlowsTheEnemyUp) {
  Open(R"({"BombEnabled": 1, "SubmarinePlayerHealth": 50})");
  game.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), Tovrik::LocalAdMediation::Show::Rewarded);
  auto* reward = engine::GameObject::Find("SubmarineCanvas/MenuCanvas/btnHelper")
                     ->GetComponent<DunetrailReward>();
  ASSERT_TRUE(game.Tap("MenuCanvas/btnHelper")) << game.lastError();
  PlayerHelper& helper = *reward->playerHelper;
  ASSERT_TRUE(game.WaitUntil([&] { return helper.gameObject().activeSelf(); }, 4.0f));
  ASSERT_TRUE(helper.mine);
  Longsight::Mine& mine = *helper.mine;
  EXPECT_FALSE(mine.gameObject().activeSelf()) << "the mine waits under the helper";
  engine::Transform& hull = *helper.botSubmarine;
  ASSERT_TRUE(game.WaitUntil([&] { return mine.detonated; }, 6.0f)) << "the mine never went off";
  EXPECT_FALSE(mine.Model->activeSelf());
  EXPECT_FALSE(Manager().isGameOver);
  EXPECT_EQ(hull.gameObject().GetComponent<engine::Rigidbody>(), nullptr);
  game.Advance(0.4f);
  EXPECT_NE(hull.gameObject().GetComponent<engine::Rigidbody>(), nullptr) << "the hull flies apart";
  EXPECT_NE(engine::GameObject::Find("Explosion"), nullptr) << "the mine's blast";

  reward->OnCompleteAd(true);  // another watched ad in the same chase
  ASSERT_TRUE(game.WaitUntil([this] { return Manager().isGameOver; }, 4.0f));
  EXPECT_EQ(Manager().resultType, ResultType::SUCCEED);
  EXPECT_FALSE(Enemy().gameObject().activeSelf());
  EXPECT_TRUE(helper.called());
}

// A watched ad that ends after the chase is decided calls no helper.
TEST_F(SubmarineRun, AnAdEndingAfterTheChaseIsDecidedCallsNoHelper) {
  Open(R"({"BombEnabled": 1, "SubmarinePlayerHealth": 50})");
  auto* reward = engine::GameObject::Find("SubmarineCanvas/MenuCanvas/btnHelper")
                     ->GetComponent<DunetrailReward>();
  Manager().GameOver(ResultType::FAILED);
  reward->OnCompleteAd(true);
  game.Advance(1.0f);
  EXPECT_FALSE(reward->playerHelper->called());
  EXPECT_FALSE(reward->playerHelper->gameObject().activeSelf());
}

}  // namespace

namespace {

// A remote player health below 1 is no health: the chase keeps the built-in 3 (a log line says
// so) instead of ending before it starts.
TEST_F(SubmarineRun, ARemoteHealthBelowOneKeepsThree) {
  Open(R"({"SubmarinePlayerHealth": 0})");
  EXPECT_EQ(Human().health, 3);
  EXPECT_EQ(Human().totalHealth(), 3);
}

}  // namespace
