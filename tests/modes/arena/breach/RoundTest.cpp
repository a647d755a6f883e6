// The evolution round played headless in its own scene: the clock, steering, eating, evolving,
// the result rules and the counters.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/BreachBuilder.h"
#include "src/modes/arena/breach/CameraShake.h"
#include "src/modes/arena/breach/MaterialFlash.h"
#include "src/modes/arena/breach/Player.h"
#include "src/modes/arena/breach/Shark.h"
#include "src/modes/arena/breach/ShockFlicker.h"
#include "src/modes/arena/breach/SpawnManager.h"
#include "src/modes/arena/breach/screens/FloatingJoystick.h"
#include "tests/modes/arena/breach/BreachRun.h"

namespace Reefgulp {
namespace {

using breachtest::BreachRun;
using breachtest::kFrame;
using engine::PlayerPrefs;

class BreachRound : public BreachRun {};

// Degrees between two rotations.
float TurnBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
  const float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2 * std::acos(std::min(1.0f, dot)) * 57.29578f;
}

TEST_F(BreachRound, TheFirstTouchStartsTheClockWhichEndsTheRoundAsAWin) {
  StartRound(Quiet());
  Advance(1.0f);
  EXPECT_FALSE(Manager().isGameStarted);
  EXPECT_EQ(Clock().totalTime, 30);  // nothing counts before the touch
  Touch();
  EXPECT_TRUE(Manager().isGameStarted);
  EXPECT_EQ(Clock().txtTimeCounter.get()->text(), "00:29");  // 30 at the touch, 29 at once
  int warnings = 0, stops = 0;
  Clock().onWarningTimeStart.push_back([&] { ++warnings; });
  Clock().onWarningTimeStop.push_back([&] { ++stops; });
  Advance(19.0f);  // 10 s left
  EXPECT_EQ(Clock().totalTime, 10);
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Clock().txtWarningTimeCounter.get()->gameObject().activeSelf());
  // A clock at 8 s left lifts it to 13, then 12 on the next step: the warning ends, and starts
  // again with its event when the clock is back at 10.
  Advance(2.0f);
  ASSERT_EQ(Clock().totalTime, 8);
  Feed(&BreachBuilder::MakeClock);
  EXPECT_EQ(Clock().totalTime, 13);
  Advance(1.0f);
  EXPECT_EQ(Clock().totalTime, 12);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(Clock().txtWarningTimeCounter.get()->gameObject().activeSelf());
  Advance(2.0f);
  EXPECT_EQ(warnings, 2);
  EXPECT_FALSE(Manager().isGameOver);
  Advance(10.0f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::Win);
}

TEST_F(BreachRound, AShortDragSwimsStraightOnAndALongOneSteersWithTheJoystick) {
  StartRound(Quiet());
  PlayerControllerFA& p = Player();
  Touch({540, 900});
  const engine::Vector3 start = p.transform().position();
  // A drag of 100 px, held for a second: straight on (facing +z) at 0.7 x 5 units a second.
  In().InjectPointerDown(0, {540, 900});
  Step();
  In().InjectPointerMove(0, {640, 900});
  Advance(1.0f);
  const engine::Vector3 cruised = p.transform().position();
  EXPECT_NEAR(cruised.z - start.z, 3.5f, 0.3f);
  EXPECT_NEAR(cruised.y, start.y, 1e-3f);
  // Then 300 px up and to the left of where the finger went down: the joystick's full input
  // (-0.71, 0.71) at joySpeed units a second, the shark turned that way.
  In().InjectPointerMove(0, {540 - 212, 900 + 212});
  Step();
  const engine::Vector3 before = p.transform().position();
  Advance(1.0f);
  const engine::Vector3 after = p.transform().position();
  EXPECT_NEAR(p.fj.get()->Horizontal(), -0.707f, 0.01f);
  EXPECT_NEAR(after.z - before.z, -0.707f * p.joySpeed, 1.0f);
  EXPECT_NEAR(after.y - before.y, 0.707f * p.joySpeed, 1.0f);
  In().InjectPointerUp(0, {540 - 212, 900 + 212});
  Step();
  EXPECT_EQ(p.fj.get()->Horizontal(), 0.0f);
  // Steering keeps the shark in the sea.
  In().InjectPointerDown(0, {540, 900});
  Step();
  In().InjectPointerMove(0, {540, 1300});
  Advance(4.0f);
  EXPECT_LE(p.transform().position().y, PlayerControllerFA::kMaxY + 1.0f);
}

TEST_F(BreachRound, FishClimbTheFiveFormsAndTheFifthWinsFiveSecondsLater) {
  BreachBuilder::Setup setup = Quiet();
  setup.gameDuration = 300;
  StartRound(setup);
  Touch();
  PlayerControllerFA& p = Player();
  Reefgulp::Player& hp = *p.health();
  // Birds score 5 but evolve nothing.
  Feed(&BreachBuilder::MakeBird, 2);
  Feed(&BreachBuilder::MakeFish, 29);
  EXPECT_EQ(p.form(), 0);
  EXPECT_EQ(p.count, 39.0f);
  hp.currentHealth = 3;
  // (fish eaten, form, level shown, speed)
  const int forms[][3] = {{30, 1, 2}, {60, 2, 3}, {90, 3, 4}, {120, 4, 5}, {150, 5, 6}};
  for (const auto& [fish, form, level] : forms) {
    Feed(&BreachBuilder::MakeFish, fish - p.FoodCount);
    EXPECT_EQ(p.FoodCount, fish);
    EXPECT_EQ(p.form(), form);
    EXPECT_EQ(p.level, level);
    EXPECT_NEAR(p.speed, 0.7f + 0.5f * form, 1e-4f);
    EXPECT_EQ(hp.maxHealth, 4);                     // already the highest
    if (form == 1) EXPECT_EQ(hp.currentHealth, 4);  // one heart back
    EXPECT_TRUE(p.sharks[static_cast<size_t>(form)].get()->gameObject().activeSelf());
    EXPECT_FALSE(p.sharks[static_cast<size_t>(form - 1)].get()->gameObject().activeSelf());
  }
  EXPECT_NEAR(p.scale, 2.0f, 1e-4f);  // grown at the first five meals, then no more
  Advance(4.8f);
  EXPECT_FALSE(Manager().isGameOver);
  Advance(0.4f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::Win);
}

TEST_F(BreachRound, DeathIsALossThatATimeOutInTheSameSecondDoesNotTurn) {
  BreachBuilder::Setup setup = Quiet();
  setup.gameDuration = 4;
  StartRound(setup);
  Touch();
  Advance(0.9f);  // the round ends on time 3 s after the touch
  Reefgulp::Player& hp = *Player().health();
  for (int i = 0; i < 4; ++i) {
    if (i) Advance(0.5f);  // past the hit flash
    hp.TakeDamage();
  }
  EXPECT_TRUE(Player().isDead);  // 2.4 s after the touch; the loss comes 1 s later
  Advance(2.0f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::Lose);
}

TEST_F(BreachRound, ABiteDuringTheHitFlashCostsNothing) {
  StartRound(Quiet());
  Touch();
  Reefgulp::Player& hp = *Player().health();
  hp.TakeDamage();
  hp.TakeDamage();
  EXPECT_EQ(hp.currentHealth, 3);
  Advance(0.5f);
  hp.TakeDamage();
  EXPECT_EQ(hp.currentHealth, 2);
}

// A heart in the sea gives a bitten shark one heart back, goes out at once, and fills no heart
// beyond the maximum. The scene lays two of them in the deep.
TEST_F(BreachRound, AHeartPickedUpGivesOneHeartUpToTheMaximum) {
  StartRound();
  int hearts = 0;
  for (engine::Transform* t : engine::GameObject::Find("PickUps")->transform().children())
    hearts += t->gameObject().CompareTag("HealthPickUp") ? 1 : 0;
  EXPECT_EQ(hearts, 2);
  engine::Process::End();
  StartRound(Quiet());
  Touch();
  Reefgulp::Player& hp = *Player().health();
  hp.currentHealth = 2;
  engine::GameObject& heart = BreachBuilder::MakeHealthPickUp(nullptr);
  heart.transform().setPosition(Player().transform().position());
  Step();
  EXPECT_EQ(hp.currentHealth, 3);
  EXPECT_FALSE(heart.activeSelf());
  Step(3);
  EXPECT_EQ(hp.currentHealth, 3);  // taken once
  Feed(&BreachBuilder::MakeHealthPickUp, 2);
  EXPECT_EQ(hp.currentHealth, 4);
  EXPECT_EQ(hp.maxHealth, 4);
}

// The camera's bubbles go out while the shark is above the surface, before the first touch as
// in the round, and come back when it is under water again.
TEST_F(BreachRound, TheCameraBubblesHideOutOfTheWaterOnly) {
  StartRound(Quiet());
  engine::GameObject* bubbles = Player().bubbleEffect.get();
  ASSERT_NE(bubbles, nullptr);
  EXPECT_TRUE(bubbles->activeSelf());
  const engine::Vector3 under = Player().transform().position();
  Player().transform().setPosition({0, BreachBuilder::kSeaTop + 6, under.z});
  Step(2);
  EXPECT_FALSE(bubbles->activeSelf());
  Player().transform().setPosition(under);
  Step(2);
  EXPECT_TRUE(bubbles->activeSelf());
}

// A jellyfish and a bite rock the camera and it comes back to rest exactly; the shark's death
// switches the shakes off at once.
TEST_F(BreachRound, TheCameraShakesAtAJellyfishAndABiteAndRestsAfter) {
  StartRound(Quiet());
  Touch();
  CameraShake& shake = *Player().cameraShake.get();
  engine::Transform& cam = shake.transform();
  const engine::Quaternion rest = cam.localRotation();
  Feed(&BreachBuilder::MakeJelly);
  Step(3);
  EXPECT_TRUE(shake.shaking());
  EXPECT_GT(TurnBetween(cam.localRotation(), rest), 0.1f);
  Advance(0.6f);  // fade-out 0.5 s
  EXPECT_FALSE(shake.shaking());
  EXPECT_LT(TurnBetween(cam.localRotation(), rest), 1e-3f);
  Reefgulp::Player& hp = *Player().health();
  hp.currentHealth = 1;
  hp.TakeDamage();  // the killing bite
  EXPECT_FALSE(shake.isActiveAndEnabled());
  EXPECT_FALSE(shake.shaking());
  EXPECT_LT(TurnBetween(cam.localRotation(), rest), 1e-3f);
}

TEST_F(BreachRound, AJellyfishSlowsTheSharkAndGivesBackItsSpeed) {
  StartRound(Quiet());
  Touch();
  PlayerControllerFA& p = Player();
  Feed(&BreachBuilder::MakeFish, 30);
  ASSERT_NEAR(p.speed, 1.2f, 1e-4f);
  Feed(&BreachBuilder::MakeJelly);
  EXPECT_NEAR(p.speed, PlayerControllerFA::kShockSpeed, 1e-4f);
  Advance(1.0f);
  Feed(&BreachBuilder::MakeJelly);  // a second shock inside the first
  Advance(1.5f);
  EXPECT_NEAR(p.speed, PlayerControllerFA::kShockSpeed, 1e-4f);
  Advance(1.0f);
  EXPECT_NEAR(p.speed, 1.2f, 1e-4f);  // the evolved speed, not a fixed one
}

TEST_F(BreachRound, ANewShoalComesAfterThePlayersSixteenthFish) {
  StartRound(Quiet());
  Touch();
  auto* spawns = engine::GameObject::Find("SpawnManager")->GetComponent<SpawnManager>();
  EXPECT_EQ(spawns->spawners(), 1);
  EXPECT_EQ(spawns->totalFish, 60);
  Feed(&BreachBuilder::MakeFish, 15);
  EXPECT_EQ(spawns->spawners(), 1);
  Feed(&BreachBuilder::MakeFish);
  EXPECT_EQ(spawns->spawners(), 2);
  EXPECT_EQ(spawns->totalFish, 104);
  Feed(&BreachBuilder::MakeFish, 59);
  EXPECT_EQ(spawns->spawners(), 2);
  Feed(&BreachBuilder::MakeFish);  // the 76th
  EXPECT_EQ(spawns->spawners(), 3);
}

TEST_F(BreachRound, TheEndIsCountedOnceAndTheEndScreenComesTwoSecondsLater) {
  StartProcess();
  PlayerPrefs::SetInt("TotalGameCount", 15);
  StartRound(Quiet());
  Touch();
  Manager().GameOver(ResultType::Win);
  Manager().GameOver(ResultType::Lose);  // the first ending decides
  EXPECT_EQ(Manager().resultType, ResultType::Win);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalGameCount", 1), 16);
  EXPECT_EQ(PlayerPrefs::GetInt("CompleteGameCountBreach", 0), 1);
  // The Breach battle number the reports carry counts every round.
  EXPECT_EQ(GameManagerFA::getBreachTotalGameCount(), GameManagerFA::BreachLevelStartNo + 1);
  EXPECT_EQ(extras->consentLevels, std::vector<int>{16});
  EXPECT_EQ(extras->ratings, 1);
  Advance(1.9f);
  EXPECT_EQ(engine::GameObject::Find("LevelCompletePanel"), nullptr);
  Advance(0.2f);
  EXPECT_NE(engine::GameObject::Find("LevelCompletePanel"), nullptr);
}

TEST_F(BreachRound, ARoundWithoutALengthLastsTheUsualThirtySeconds) {
  BreachBuilder::Setup setup = Quiet();
  setup.gameDuration = 0;
  StartRound(setup);
  Touch();
  Advance(2.0f);
  EXPECT_FALSE(Manager().isGameOver);
  EXPECT_EQ(Clock().totalTime, 27);
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST_F(BreachRound, ALossRewardKilledAtThePaymentIsPaidOnceOrNotAtAll) {
  StartProcess();
  const int before = BreachContext::Current().services().Coins();
  engine::Process::End();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    StartRound(Quiet());
    Touch();
    Player().Die();
    Advance(3.0f);  // the loss panel has opened and paid
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  StartProcess();
  const int paid = BreachContext::Current().services().Coins() - before;
  EXPECT_TRUE(paid == 0 || paid == 5) << paid;  // a score of 0 pays 5
  engine::Process::End();
  StartProcess();
  EXPECT_EQ(BreachContext::Current().services().Coins() - before, paid);
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST_F(BreachRound, AJumpSpotThrowsTheSharkTwelveUpAndSteeringComesBackBelowIt) {
  StartRound(Quiet());
  Touch();
  PlayerControllerFA& p = Player();
  p.transform().setPosition({0, 20, 50});
  engine::GameObject& spot = engine::GameObject::Create("Jump");
  spot.setTag("Jump");
  auto& box = spot.AddComponent<engine::BoxCollider>();
  box.setSize({4, 2, 4});
  box.setIsTrigger(true);
  spot.transform().setPosition({0, 20, 50});
  Step(2);
  EXPECT_TRUE(p.leap.jumping);
  EXPECT_FALSE(p.leap.controlActive);
  float top = 0;
  for (int i = 0; i < 120 && !p.leap.controlActive; ++i) {
    Step();
    top = std::max(top, p.transform().position().y);
  }
  EXPECT_NEAR(top, 32, 1.0f);  // 12 above the spot
  EXPECT_TRUE(p.leap.controlActive);
  EXPECT_LT(p.transform().position().y, p.leap.jumpDownLimit);
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST_F(BreachRound, ABoardKeyLiesInTheSeaFromTheThirdRoundOn) {
  for (const auto& [played, key] : {std::pair{0, false}, {1, false}, {2, true}}) {
    StartProcess();
    PlayerPrefs::SetInt("gamePlayCounter", played);
    StartRound(Quiet());
    engine::GameObject* found = engine::GameObject::Find("SpawnManager/CollectableKey");
    EXPECT_EQ(found != nullptr, key) << played;
    if (found) {
      const engine::Vector3 at = found->transform().position();
      EXPECT_EQ(at.x, 0);
      EXPECT_GE(at.y, -25);
      EXPECT_LT(at.y, 25);
    }
    auto* bar = engine::GameObject::Find("BreachCanvas/KeyManagerUI");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().GetChild(0)->gameObject().activeSelf(), key) << played;
    engine::Process::End();
  }
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST_F(BreachRound, AShockFlickersTheSkeletonElevenStepsAndTheSparksLastTwoSeconds) {
  const bool modelShown[] = {false, true, false, true, false, true, true, false, true, false, true};
  for (int i = 0; i < ShockFlicker::kSteps; ++i)
    EXPECT_EQ(ShockFlicker::ModelShownAt(i), modelShown[i]) << i;
  StartRound(Quiet());
  Touch();
  PlayerControllerFA& p = Player();
  engine::GameObject& form = p.currentSahrk->gameObject();
  Feed(&BreachBuilder::MakeJelly);
  EXPECT_FALSE(form.activeSelf());
  EXPECT_TRUE(p.skeleton->activeSelf());
  EXPECT_TRUE(p.electricFX->activeSelf());
  Advance(1.5f);  // ten steps of 0.13 s
  EXPECT_TRUE(form.activeSelf());
  EXPECT_FALSE(p.skeleton->activeSelf());
  EXPECT_TRUE(p.electricFX->activeSelf());
  Advance(0.6f);
  EXPECT_FALSE(p.electricFX->activeSelf());
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST_F(BreachRound, ABiteFlashesTheFormRedTwiceAndGivesItsColourBack) {
  StartRound(Quiet());
  Touch();
  auto* mesh = Player().currentSahrk->gameObject().GetComponent<engine::MeshView>();
  ASSERT_NE(mesh, nullptr);
  const engine::Color own = mesh->color;
  Player().health()->TakeDamage();
  EXPECT_EQ(mesh->color, MaterialFlash::kHit);
  Advance(0.2f);
  EXPECT_EQ(mesh->color, own);
  Advance(0.15f);
  EXPECT_EQ(mesh->color, MaterialFlash::kHit);
  Advance(0.2f);
  EXPECT_EQ(mesh->color, own);
}

}  // namespace
}  // namespace Reefgulp
