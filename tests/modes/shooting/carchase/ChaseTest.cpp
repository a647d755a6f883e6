// The car chase, headless and seeded, in the installed game: the timer runs out without pay, a
// destroyed player's car pays its score into "Money" once, cars touching hurt each other once per
// hurt delay and blink, the car wraps around the play area, and chasers turn toward their target.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/carchase/Car.h"
#include "src/modes/shooting/carchase/ChaseScene.h"
#include "src/modes/shooting/carchase/ChaseSetup.h"
#include "src/modes/shooting/carchase/GameManager.h"
#include "src/modes/shooting/carchase/LevelManager.h"
#include "src/modes/shooting/carchase/MiniMapView.h"
#include "src/modes/shooting/carchase/SpawnManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Roadrush;

class ChaseRun : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Step();
    engine::Process::Current().scenes().LoadScene(ChaseSetup::kChaseScene);
    game.Step(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
  }
  void TearDown() override { game.End(); }

  GameManager& Manager() { return *GameManager::Instance(); }
  // Starts the chase with the spawner off, so that only the cars a test makes meet.
  Car& StartQuiet() {
    Manager().gameObject().GetComponent<SpawnManager>()->spawnGroups.clear();
    Manager().StartGame();
    game.Step();
    return *Manager().playerObject.get();
  }
  std::string TimerText() { return Manager().timerText.get()->text(); }
  static engine::NullAudioBackend& Audio() {
    return *engine::Process::Current().Get<engine::AudioSystem>().nullBackend();
  }
  // A point on the steering wheel's track: the left end steers -1, the right end +1.
  static constexpr engine::Vector2 kWheelRight{900, 200}, kWheelLeft{180, 200};

  testsupport::TempDir dir{"deepfin-chase"};
  e2e::GameRun game{dir.path() / "data"};
};

TEST_F(ChaseRun, TheTimerRunsOutAndTheCarLeavesWithoutPay) {
  Car& car = StartQuiet();
  EXPECT_EQ(TimerText(), "30");
  game.Advance(1.05f);
  EXPECT_EQ(TimerText(), "29");
  game.Advance(29.0f);
  EXPECT_EQ(TimerText(), "0");
  EXPECT_TRUE(car.gameObject().activeSelf());
  game.Advance(1.0f);
  EXPECT_FALSE(car.gameObject().activeSelf());
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_GE(Manager().score, 30);
  game.Advance(3.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 0);
  EXPECT_FALSE(Manager().moneyPaid());
}

TEST_F(ChaseRun, ADestroyedCarPaysItsScoreOnceAfterTheDelay) {
  engine::PlayerPrefs::SetInt(GameManager::kMoneyKey, 5);
  Manager().scorePerSecond = 0;
  Car& car = StartQuiet();
  Manager().score = 12;
  // Two contacts in one step both take the car to 0: one game over, one payment.
  car.ChangeHealth(-20);
  car.ChangeHealth(-20);
  Manager().GameOver(GameManager::kGameOverDelay);
  EXPECT_FLOAT_EQ(engine::Process::Current().clock().timeScale(), 0.5f);
  game.Advance(2.2f);  // 1.1 s of game time at half speed
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 5);
  game.Advance(0.4f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 17);
  game.Advance(5.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 17);
  EXPECT_EQ(Manager().finalScoreText.get()->text(), "+12");
  game.Restart();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 17);
}

TEST_F(ChaseRun, PointsScoredDuringTheWaitArePaidToo) {
  Car& car = StartQuiet();
  game.Advance(3.05f);  // points at 1, 2 and 3 s
  EXPECT_EQ(Manager().score, 3);
  car.ChangeHealth(-20);
  game.Advance(2.6f);  // 1.3 s of game time: one more point on the way
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 4);
}

TEST_F(ChaseRun, TouchingCarsHurtEachOtherOncePerDelayAndBlink) {
  Car& player = StartQuiet();
  engine::GameObject& other = ChaseScene::ChaserCar();
  other.transform().setPosition(player.transform().position());
  other.transform().setRotation(player.transform().rotation());
  Car& chaser = *other.GetComponent<Car>();
  chaser.speed = player.speed;
  chaser.avoidObstacles = false;
  chaser.chaseAngle = 360;  // keeps straight, side by side with the player's car
  chaser.speedVariation = 0;
  game.Step(3);
  chaser.speed = player.speed;
  EXPECT_FLOAT_EQ(player.health, 9);
  EXPECT_FLOAT_EQ(chaser.health, chaser.healthMax - 1);
  bool sawFlash = false, sawPlain = false;
  for (int i = 0; i < 20; ++i) {
    game.Step();
    (player.flashing() ? sawFlash : sawPlain) = true;
  }
  EXPECT_TRUE(sawFlash && sawPlain) << "the hurt car blinks";
  game.Advance(1.0f);
  EXPECT_FLOAT_EQ(player.health, 9) << "no second hit inside the 2 s";
  game.Advance(0.5f);
  EXPECT_FLOAT_EQ(player.health, 8);
}

TEST_F(ChaseRun, ABarrelHitLeavesAnEffectThatClearsItself) {
  Car& car = StartQuiet();
  engine::GameObject& block = ChaseScene::RoadBlock();
  block.transform().setPosition(car.transform().position());
  game.Step(3);
  EXPECT_FLOAT_EQ(car.health, 8) << "a barrel that removes itself costs its damage once";
  EXPECT_NE(engine::GameObject::Find("Hit"), nullptr);
  game.Advance(1.2f);
  EXPECT_EQ(engine::GameObject::Find("Hit"), nullptr);
}

TEST_F(ChaseRun, TheMenusPlayOpensTheRoadAfterItsDelayAndAMissingSceneIsNotLoaded) {
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(ChaseSetup::kMenuScene);
  game.Step(2);
  ASSERT_TRUE(game.Tap("MenuCanvas/btnPlay")) << game.lastError();
  game.Step(2);
  EXPECT_EQ(scenes.activeScene().name(), ChaseSetup::kMenuScene);
  game.Advance(0.6f);
  EXPECT_EQ(scenes.activeScene().name(), ChaseSetup::kChaseScene);
  auto& loader = engine::GameObject::Create("Loader").AddComponent<LevelManager>();
  loader.levelName = "NoSuchScene";
  loader.LoadLevel();
  game.Advance(1.2f);
  EXPECT_EQ(scenes.activeScene().name(), ChaseSetup::kChaseScene);
}

TEST_F(ChaseRun, TheSteeringTurnsTheCarAndPlaysSkidOrMove) {
  Car& car = StartQuiet();
  auto& input = engine::Process::Current().Get<engine::Input>();
  game.Advance(1.1f);  // no steering during the start delay
  const float yaw = car.transform().eulerAngles().y;
  input.InjectPointerDown(0, kWheelRight);
  game.Advance(0.25f);
  EXPECT_GT(engine::Mathf::DeltaAngle(yaw, car.transform().eulerAngles().y), 20.0f);
  auto* animator = car.gameObject().GetComponentInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("Skid"));
  input.InjectPointerUp(0);
  game.Step(2);
  EXPECT_TRUE(animator->GetBool("Move"));
  EXPECT_FALSE(animator->GetBool("Skid"));
}

// The wheel alone steers while it is on the road: its value while pressed, 0 (and the slider back
// to the middle) once released; the drawn wheel turns by -100 degrees per unit. Without a wheel
// the screen halves steer.
TEST_F(ChaseRun, TheWheelSteersByItsValueAndTheHalvesOnlyWithoutIt) {
  engine::Slider* wheel = Manager().steeringWheel.get();
  ASSERT_NE(wheel, nullptr);
  EXPECT_FALSE(wheel->gameObject().activeSelf()) << "hidden until the start";
  StartQuiet();
  EXPECT_TRUE(wheel->gameObject().activeSelf());
  game.Advance(1.1f);
  auto& input = engine::Process::Current().Get<engine::Input>();
  struct Case {
    engine::Vector2 press;
    bool withWheel;
    float direction;  // sign expected
  };
  const Case cases[] = {{kWheelRight, true, 1},
                        {kWheelLeft, true, -1},
                        {{900, 900}, true, 0},
                        {{900, 900}, false, 1},
                        {{180, 900}, false, -1}};
  for (const Case& c : cases) {
    if (!c.withWheel) Manager().steeringWheel = {};
    input.InjectPointerDown(0, c.press);
    game.Step(2);
    const float d = Manager().playerDirection;
    EXPECT_EQ((d > 0.5f) - (d < -0.5f), static_cast<int>(c.direction))
        << c.press.x << "," << c.press.y << (c.withWheel ? " on the wheel's road" : " no wheel");
    if (c.withWheel) {
      engine::Transform* drawn = wheel->transform().Find("Wheel");
      EXPECT_NEAR(engine::Mathf::DeltaAngle(0, drawn->localEulerAngles().z), d * -100, 0.5f);
    }
    input.InjectPointerUp(0);
    game.Step(2);
    EXPECT_EQ(Manager().playerDirection, 0);
    if (c.withWheel) EXPECT_EQ(wheel->value(), 0);
  }
}

// The road's best score: shown at the start, raised when a chase ends above it (destroyed or
// timed out), kept when it ends below; the game-over sound plays once on the manager's source.
TEST_F(ChaseRun, TheBestScoreIsShownAndRaisedOnlyAboveIt) {
  const std::string key = std::string(ChaseSetup::kChaseScene) + GameManager::kHighScoreSuffix;
  engine::PlayerPrefs::SetInt(key, 15);
  engine::Process::Current().scenes().LoadScene(ChaseSetup::kChaseScene);
  game.Step(2);
  EXPECT_EQ(Manager().highScoreText.get()->text(), "Best 15");
  Manager().scorePerSecond = 0;
  Car& car = StartQuiet();
  Manager().score = 9;
  Audio().ClearRecords();
  car.ChangeHealth(-20);
  EXPECT_TRUE(engine::DOTween::IsTweening(engine::Camera::main()->transform())) << "the hit shakes";
  game.Advance(2.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 15) << "9 is below the best";
  EXPECT_EQ(Audio().PlayCount("RoadrushGameOver"), 1);
  EXPECT_GE(Audio().PlayCount("RoadrushCrash"), 1) << "the wreck's effect has its sound";

  engine::Process::Current().scenes().LoadScene(ChaseSetup::kChaseScene);
  game.Step(2);
  Manager().scorePerSecond = 0;
  StartQuiet();
  Manager().score = 40;
  game.Advance(31.5f);  // the time runs out
  ASSERT_TRUE(Manager().isGameOver);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 40);
  EXPECT_EQ(Manager().highScoreText.get()->text(), "Best 40");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kMoneyKey, 0), 9)
      << "the time-out pays nothing";
}

// The mini-map follows the player's car and shows a blip for it and for each car and barrel within
// its range, none for one beyond.
TEST_F(ChaseRun, TheMiniMapShowsWhatIsAroundThePlayersCar) {
  Car& car = StartQuiet();
  game.Step(2);
  auto* map = engine::GameObject::Find("MiniMap")->GetComponent<MiniMapView>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->shownBlips(), 1) << "the player's car alone";
  engine::GameObject& near = ChaseScene::ChaserCar();
  near.transform().setPosition(car.transform().position() + engine::Vector3{5, 0, 5});
  engine::GameObject& block = ChaseScene::RoadBlock();
  block.transform().setPosition(car.transform().position() + engine::Vector3{-8, 0, 0});
  engine::GameObject& far = ChaseScene::ChaserCar();
  far.transform().setPosition(car.transform().position() + engine::Vector3{0, 0, map->range + 5});
  game.Step(1);
  EXPECT_EQ(map->shownBlips(), 3);
  EXPECT_EQ(Manager().miniMap.get()->position().x, car.transform().position().x);
}

TEST_F(ChaseRun, CancelPausesAndResumes) {
  StartQuiet();
  game.Advance(1.1f);
  auto& input = engine::Process::Current().Get<engine::Input>();
  input.InjectKey(engine::KeyCode::Escape);
  game.Step(2);
  EXPECT_TRUE(Manager().isPaused);
  EXPECT_FLOAT_EQ(engine::Process::Current().clock().timeScale(), 0);
  input.InjectKey(engine::KeyCode::Escape);
  game.Step(2);
  EXPECT_FALSE(Manager().isPaused);
  EXPECT_FLOAT_EQ(engine::Process::Current().clock().timeScale(), 1);
}

TEST_F(ChaseRun, TheCarWrapsAroundTheArea) {
  GameManager& m = Manager();
  struct Case {
    engine::Vector3 at, wrapped;
  };
  for (const Case& c : {Case{{5.01f, 0, 0}, {-4.99f, 0, 0}}, Case{{-5.01f, 0, 2}, {4.99f, 0, 2}},
                        Case{{1, 0, 5.5f}, {1, 0, -4.5f}}, Case{{4, 0, -4}, {4, 0, -4}}}) {
    const engine::Vector3 w = m.Wrap(c.at);
    EXPECT_NEAR(w.x, c.wrapped.x, 1e-4f);
    EXPECT_NEAR(w.z, c.wrapped.z, 1e-4f);
  }
}

TEST(ChaseRules, TheChaseAngleTellsLeftFromRight) {
  const engine::Vector3 up{0, 1, 0}, fwd{0, 0, 1};
  EXPECT_EQ(Car::ChaseAngle(fwd, {1, 0, 1}, up), 1);
  EXPECT_EQ(Car::ChaseAngle(fwd, {-1, 0, 1}, up), -1);
  EXPECT_EQ(Car::ChaseAngle(fwd, {0, 0, 5}, up), 0);
  EXPECT_EQ(Car::ChaseAngle({1, 0, 0}, {0, 0, -1}, up), 1);
}

}  // namespace
