// The Sniper mission played headless in the game as the binary installs it: a new player lands in
// the scene "Longsight", plays the first mission with the scope, wins it in slow motion, or misses,
// is shot at by the alerted targets and fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/sniper/Animal.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using Longsight::Animal;
using Longsight::AnimalState;
using Longsight::GameManager;
using Longsight::LevelManager;
using Longsight::MasterManager;
using Longsight::PlayerController;

constexpr const char* kBriefingPlay = "PanelObjective/btnPlay";
constexpr const char* kScope = "WeaponUI/weaponUI/btnScope";
constexpr const char* kShoot = "WeaponUI/weaponUI/btnShoot";
const engine::Vector2 kMiddle{540, 960};
// Degrees the lookout turns per unit of drag: 2 degrees per unit and second of frame time.
constexpr float kDegreesPerUnit = 2 * e2e::GameRun::kFrameSeconds;

PlayerController& Player() {
  return *MasterManager::Instance()->playerController();
}
GameManager& Game() {
  return *GameManager::Instance();
}
std::vector<Animal*> Targets(bool hunted) {
  std::vector<Animal*> out;
  const int id = LevelManager::CurrentLevelInfo().selectedAnimalId;
  for (auto& creature : LevelManager::Instance()->allAnimal)
    if (Animal* a = creature ? creature->GetComponent<Animal>() : nullptr)
      if (!a->isDied() && (!hunted || a->productId == id)) out.push_back(a);
  return out;
}

// Pitch and yaw that put the lookout's aim on a world point.
struct Aim {
  float rotX, rotY;
};
Aim AimOf(const engine::Vector3& point) {
  const engine::Vector3 eye = Player().camera()->transform().position();
  const engine::Vector3 d = point - eye;
  const float yaw = std::atan2(d.x, d.z) * 57.29578f;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  // Which way a positive pitch turns the aim decides the sign.
  const float down =
      (engine::Quaternion::Euler({1, 0, 0}) * engine::Vector3::forward()).y < 0 ? 1 : -1;
  return {down * std::atan2(-d.y, flat) * 57.29578f, yaw};
}

class SniperPlay : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-sniper-play"};
  e2e::GameRun game_{dir_.path() / "data"};

  // A new player's first start: past the overlay into the Sniper's briefing, then Play.
  void PlayFirstMission() {
    game_.Start();
    ASSERT_TRUE(game_.WaitGone("LoadingOverlay", 6.0f));
    ASSERT_TRUE(game_.WaitFor(kBriefingPlay, 1.0f))
        << "the first session did not land in the Sniper";
    ASSERT_TRUE(game_.Tap(kBriefingPlay)) << game_.lastError();
    game_.Step(2);
    ASSERT_TRUE(Game().isGameStarted());
  }
  // A drag of the finger from the middle that turns the lookout by (dx, dy) degrees in `seconds`.
  void Turn(float pitch, float yaw, float seconds) {
    const engine::Vector2 to{kMiddle.x + yaw / kDegreesPerUnit,
                             kMiddle.y - pitch / kDegreesPerUnit};
    game_.host().DragAt(kMiddle, to, seconds);
  }
  // Turns the lookout onto a point, drag by drag (the last one ends on it).
  void AimAt(const engine::Vector3& point) {
    for (int i = 0; i < 4; ++i) {
      const Aim want = AimOf(point);
      const auto& scope = Player().scope();
      Turn(want.rotX - scope.rotX(), want.rotY - scope.rotY(), 0.3f);
    }
  }
  void ScopeIn() {
    ASSERT_TRUE(game_.Tap(kScope)) << game_.lastError();
    ASSERT_TRUE(Player().scope().isScopedIn());
  }
  // Holds through the scope for `seconds` while following the target's walk, then lets go.
  void HoldOn(Animal& target, float seconds) {
    const AnimalState* state = target.state();
    engine::Vector3 at = target.transform().position();
    if (state && state->Walks())
      at = at + target.transform().forward() * (state->movementSpeed() * seconds);
    const Aim want = AimOf(at);
    const auto& scope = Player().scope();
    Turn(want.rotX - scope.rotX(), want.rotY - scope.rotY(), seconds);
  }
};

// The first mission on a fresh install: two creatures of 2808, one to kill, nothing else. A hold of
// 1 s through the scope on one of them fires on release; the shot flies 1.1 s of game time at a
// fifth of the speed, kills it, wins the mission once, and 5.5 s later the stage is cleared and
// the analytics' Sniper level has moved on.
TEST_F(SniperPlay, AHoldOnATargetFiresAndTheSlowShotWinsTheFirstMission) {
  ASSERT_NO_FATAL_FAILURE(PlayFirstMission());
  const auto level = LevelManager::CurrentLevelInfo();
  EXPECT_EQ(level.levelNo, 0);
  ASSERT_EQ(LevelManager::Instance()->allAnimal.size(), 2u);
  ASSERT_EQ(Targets(false).size(), 2u);
  EXPECT_EQ(Targets(true).size(), 2u);
  EXPECT_EQ(Game().totalbullet(), 2);

  Animal* target = Targets(true).front();
  ASSERT_NO_FATAL_FAILURE(AimAt(target->transform().position()));
  ASSERT_NO_FATAL_FAILURE(ScopeIn());
  ASSERT_NO_FATAL_FAILURE(HoldOn(*target, 1.1f));
  EXPECT_TRUE(Player().shotInFlight()) << "the release after a 1 s hold did not hit";
  EXPECT_FLOAT_EQ(engine::Process::Current().clock().timeScale(), 0.2f);
  game_.Advance(5.0f);  // 1 s of game time at a fifth of the speed: still flying
  EXPECT_EQ(Targets(false).size(), 2u);
  EXPECT_EQ(Game().killCount(), 0);
  ASSERT_TRUE(game_.WaitUntil([] { return Game().killCount() == 1; }, 1.0f)) << "no kill";
  EXPECT_FLOAT_EQ(engine::Process::Current().clock().timeScale(), 1.0f);
  EXPECT_EQ(Targets(false).size(), 1u) << "the shot killed nothing";
  // The dead creature lies there for 10 s; a second hit on it (a shot, a blast) counts nothing.
  for (auto& creature : LevelManager::Instance()->allAnimal)
    if (Animal* a = creature ? creature->GetComponent<Animal>() : nullptr; a && a->isDied())
      a->TakeDamage(10);
  EXPECT_EQ(Game().killCount(), 1);
  EXPECT_TRUE(Game().isGameOver());
  EXPECT_FALSE(Game().isLevelFailed());
  const auto vault = game_.VaultKeys();
  EXPECT_EQ(std::count(vault.begin(), vault.end(), "Sniper_Complete_1"), 1);
  game_.Step(2);
  EXPECT_TRUE(Game().playVictoryCinematics());

  game_.Advance(5.3f);
  EXPECT_FALSE(game_.Has("VictoryPanel")) << "the victory panel came before the 5.5 s";
  game_.Advance(0.2f);
  EXPECT_TRUE(game_.Has("VictoryPanel")) << "the victory panel did not open 5.5 s after the kill";
  EXPECT_TRUE(LevelManager::Instance()->allAnimal.empty()) << "the stage was not cleared";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentSniperLevel", 1), 2);
  const auto events = game_.AnalyticsEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "SniperLevel_1"), 1);
}

// Two misses into the open water: a short hold opens the manual zoom at 33 degrees, a second
// release does nothing, its shoot button fires; the first miss makes the targets wary, the
// second hostile, their return fire staggered 5 s, then 2 to 4 s more per target. Ten hits fail
// the attempt; 3 s later the stage is cleared and the next attempt starts with health 3.
TEST_F(SniperPlay, TwoMissesTurnTheTargetsHostileAndTheirHitsFailTheAttempt) {
  ASSERT_NO_FATAL_FAILURE(PlayFirstMission());
  Turn(-20, 0, 0.4f);  // up into the open water
  ASSERT_NO_FATAL_FAILURE(ScopeIn());
  game_.host().Hold(kMiddle, 0.9f);
  EXPECT_TRUE(Player().scope().zoomedScope());
  EXPECT_TRUE(game_.Has(kShoot));
  game_.Advance(0.6f);
  EXPECT_NEAR(Player().camera()->fieldOfView, PlayerController::scopedInZoomedFOV, 0.01f);
  game_.host().Hold(kMiddle, 0.3f);  // a second release in the zoom does nothing
  EXPECT_TRUE(Player().scope().isScopedIn());
  EXPECT_EQ(Game().totalbullet(), 2);
  ASSERT_TRUE(game_.Tap(kShoot)) << game_.lastError();
  game_.Step(2);
  EXPECT_FALSE(Player().shotInFlight()) << "a miss does not fly in slow motion";
  for (Animal* a : Targets(false)) EXPECT_EQ(a->animalState(), Longsight::EnemyStates::Alerted);

  game_.Advance(0.6f);
  ASSERT_NO_FATAL_FAILURE(ScopeIn());
  game_.host().Hold(kMiddle, 1.05f);
  game_.Step(2);
  const auto targets = Targets(false);
  ASSERT_EQ(targets.size(), 2u);
  for (Animal* a : targets) EXPECT_EQ(a->animalState(), Longsight::EnemyStates::Attacking);
  EXPECT_FLOAT_EQ(targets[0]->state()->shootWaitTime(), 5.0f);
  const float second = targets[1]->state()->shootWaitTime();
  EXPECT_TRUE(second == 7 || second == 8 || second == 9) << second;

  ASSERT_TRUE(game_.WaitUntil([] { return Game().isLevelFailed(); }, 90.0f)) << "no failure";
  EXPECT_LE(Player().health(), 0.0f);
  EXPECT_TRUE(Game().isGameOver());
  game_.Advance(2.8f);
  EXPECT_FALSE(LevelManager::Instance()->allAnimal.empty()) << "cleared before the 3 s";
  EXPECT_FALSE(game_.Has("PanelLevelFailed"));
  game_.Advance(0.4f);
  EXPECT_TRUE(LevelManager::Instance()->allAnimal.empty());
  EXPECT_TRUE(game_.Has("PanelLevelFailed")) << "no failure panel 3 s after the fatal hit";
  EXPECT_FLOAT_EQ(Player().health(), 3.0f);
}

// With "MineLevelMultiplier" 1 every mission has the two mines of its environment. A shot at one
// sets it off 0.9 s of game time after the shot, before the bullet would arrive; the blast comes
// 0.3 s later. The bomb button's watched video adds two more mines during an attempt, none after
// it; the end of the attempt clears every mine.
TEST_F(SniperPlay, AShotMineGoesOffAndEveryMineOfTheAttemptIsCleared) {
  game_.WriteRemoteConfig(R"({"MineLevelMultiplier": "1", "BombEnabled": "1"})");
  ASSERT_NO_FATAL_FAILURE(PlayFirstMission());
  auto& mines = LevelManager::Instance()->attemptMines;
  ASSERT_EQ(mines.size(), 2u);
  ASSERT_TRUE(game_.Has("WeaponUI/weaponUI/btnBomb"));
  ASSERT_TRUE(game_.Tap("WeaponUI/weaponUI/btnBomb"));
  ASSERT_TRUE(game_.WaitFor("PlaceholderAd/CloseButton", 2.0f));
  game_.Advance(6.0f);  // watched to its end
  ASSERT_TRUE(game_.Tap("PlaceholderAd/CloseButton"));
  game_.Step(2);
  ASSERT_EQ(mines.size(), 4u) << "the watched video added no mines";

  ASSERT_NO_FATAL_FAILURE(AimAt(mines.front()->transform().position()));
  ASSERT_NO_FATAL_FAILURE(ScopeIn());
  game_.host().Hold(kMiddle, 1.05f);
  EXPECT_TRUE(Player().shotInFlight()) << "the shot missed the mine";
  // The bomb's mines lie where the level's lie: the shot sets off the first in its line.
  const auto detonated = [&] {
    return std::count_if(mines.begin(), mines.end(), [](auto& m) {
      return m && m->template GetComponent<Longsight::Mine>()->detonated;
    });
  };
  game_.Advance(0.8f / 0.2f);
  EXPECT_EQ(detonated(), 0);
  game_.Advance(0.2f / 0.2f);
  EXPECT_EQ(detonated(), 1);
  EXPECT_FLOAT_EQ(engine::Process::Current().clock().timeScale(), 1.0f);
  game_.Advance(0.35f);
  EXPECT_NE(engine::GameObject::Find("Explosion"), nullptr) << "no blast 0.3 s after";

  // A second bomb video is running when ten enemy hits fail the attempt: its reset takes every
  // mine, and the video watched to its end afterwards adds none.
  game_.Step(2);
  ASSERT_TRUE(game_.TapWhenShown("WeaponUI/weaponUI/btnBomb", 1.0f)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("PlaceholderAd/CloseButton", 2.0f));
  for (int i = 0; i < 10; ++i) Player().TakeDamage(1);
  EXPECT_TRUE(Game().isLevelFailed());
  game_.Advance(6.0f);
  ASSERT_TRUE(game_.Tap("PlaceholderAd/CloseButton"));
  game_.Step(2);
  EXPECT_TRUE(mines.empty()) << "mines outlived the attempt or came after it";
  EXPECT_EQ(engine::GameObject::Find("Mine"), nullptr);
}

// The first session's jump comes without a creature picked at home: the lookout stands the
// player's stored creature there, and the stored selection stays as it was (never "none").
TEST_F(SniperPlay, TheFirstSessionKeepsThePlayersSelectedCreature) {
  game_.Start();
  game_.Advance(3.0f);
  const int before = engine::PlayerPrefs::GetInt("SelectedProdcutId", -1);
  ASSERT_TRUE(game_.WaitGone("LoadingOverlay", 3.0f));
  ASSERT_TRUE(game_.WaitFor(kBriefingPlay, 1.0f));
  game_.Step(2);
  EXPECT_NE(engine::PlayerPrefs::GetInt("SelectedProdcutId", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedProdcutId", -1), before);
  ASSERT_NE(Player().productInfo, nullptr);
  EXPECT_NE(Player().productInfo->productid, 0);
}

}  // namespace
