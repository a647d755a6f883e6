// The stomping runner's rules on the installed game's scene: growth and evolution by the trigger
// table, a whole level played straight down the road, death on a solid wall, the speed model, the
// steering clamp, and the first start.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PathCreator.h"
#include "src/modes/runner/fishrun/Enemy.h"
#include "src/modes/runner/fishrun/GateTrigger.h"
#include "src/modes/runner/fishrun/Gun.h"
#include "src/modes/runner/fishrun/GunManager.h"
#include "src/modes/runner/fishrun/LevelLibrary.h"
#include "src/modes/runner/fishrun/PolceBoat.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/modes/runner/shared/Controller.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

using Rule = void (Collsion::*)();

TEST_F(RunnerRun, GrowthAndEvolutionFollowTheTriggerTable) {
  LoadRunner();
  struct Case {
    const char* name;
    Rule rule;
    int level;
    int index;
    int levelAfter;
    int indexAfter;
    bool ceilingRises;
  } cases[] = {
      {"plus gate from 0: +3, odd, no evolution", &Collsion::PlusGate, 0, 1, 3, 1, false},
      {"plus gate from 3: +3 to 6, evolves", &Collsion::PlusGate, 3, 1, 6, 2, true},
      {"plus gate from 1 (odd): +2", &Collsion::PlusGate, 1, 1, 3, 1, false},
      {"plus gate from 2 (even): +1", &Collsion::PlusGate, 2, 1, 3, 1, false},
      {"plus gate from 4: +1 to 5", &Collsion::PlusGate, 4, 1, 5, 1, false},
      {"plus gate from 9: 12, evolves", &Collsion::PlusGate, 9, 1, 12, 2, true},
      {"plus gate from 11: capped at 12, no evolution", &Collsion::PlusGate, 11, 1, 12, 1, false},
      {"plus gate from 12 stays 12", &Collsion::PlusGate, 12, 1, 12, 1, false},
      {"food from 6: 7", &Collsion::GoodFood, 6, 1, 7, 1, false},
      {"bitten swimmer from 7: 8, evolves", &Collsion::Gain, 7, 1, 8, 2, true},
      {"mine from 4: 1, no de-evolution", &Collsion::MinusHit, 4, 2, 1, 2, false},
      {"mine from 5: 2, de-evolves and still raises the ceiling", &Collsion::MinusHit, 5, 2, 2, 1,
       true},
      {"minus at model 0 keeps model 0", &Collsion::MinusHit, 5, 0, 2, 0, true},
      {"minus may go below 0; -2 counts as even", &Collsion::MinusHit, 1, 1, -2, 0, true},
      {"bad hit: -1, never de-evolves", &Collsion::BadHit, 4, 2, 3, 2, false},
      {"spike: -1, never de-evolves", &Collsion::SpikeHit, 4, 2, 3, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager().Level = c.level;
    Rules().Index = c.index;
    const float ceiling = Follower().MaxSpeed;
    (Rules().*c.rule)();
    EXPECT_EQ(Manager().Level, c.levelAfter);
    EXPECT_EQ(Rules().Index, c.indexAfter);
    EXPECT_NEAR(Follower().MaxSpeed - ceiling, c.ceilingRises ? 0.4f : 0.0f, 1e-4);
    // Exactly the model of Index is shown.
    for (std::size_t i = 0; i < Rules().EvolveModels.size(); ++i)
      if (c.ceilingRises)
        EXPECT_EQ(Rules().EvolveModels[i]->activeSelf(), static_cast<int>(i) == c.indexAfter);
  }
  // The offer's instant evolution to model 4 adds 12 levels and 3 to the ceiling; a creature
  // with fewer models takes its last.
  Manager().Level = 2;
  const float ceiling = Follower().MaxSpeed;
  Rules().InstantEvolve(9);
  EXPECT_EQ(Rules().Index, static_cast<int>(Rules().EvolveModels.size()) - 1);
  EXPECT_EQ(Manager().Level, 2 + 27);
  EXPECT_NEAR(Follower().MaxSpeed - ceiling, 8, 1e-4);
}

// The first level ("101") played straight down the middle of the road: the centre gate, three
// foods, three gems, a swimmer, the ramp, the jetpack gate, two more gems and the last gate are
// met; the side gates, the mine, the solid wall and the spikes are not.
TEST_F(RunnerRun, TheFirstLevelPlayedDownTheMiddleReachesTheFinale) {
  LoadRunner();
  ASSERT_EQ(Manager().currentLvlPrefab->name(), "101");
  ASSERT_NE(Manager().path.get(), nullptr);
  int eaten = 0;
  Manager().OnHumanEat.Add([&] { ++eaten; });
  const float startCeiling = Follower().MaxSpeed;
  Manager().StartIt();
  // Before the jetpack the speed climbs towards the ceiling; at the jetpack gate it is set to 5.
  // The machine-gun gate arms the creature before the jetpack; its shots kill the enemy ahead
  // before the creature reaches it, and the guns stop when the fight begins.
  float speedAtJetpack = -1;
  float highestCeiling = startCeiling;
  GunManager& guns = *Rules()._gunManager;
  std::vector<Enemy*> enemies = Manager().currentLvlPrefab->GetComponentsInChildren<Enemy>(true);
  ASSERT_EQ(enemies.size(), 2u);
  Enemy* ahead = enemies[0]->transform().position().z > enemies[1]->transform().position().z
                     ? enemies[0]
                     : enemies[1];
  const float aheadZ = ahead->transform().parent()->position().z;
  float creatureZAtShot = -1;
  // The first bite calls the police boat in from the side; at the police marker it turns away.
  auto* police = Manager().currentLvlPrefab->GetComponentInChildren<PolceBoat>();
  ASSERT_NE(police, nullptr);
  bool policeArrived = false;
  bool armedWithMachineGun = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        highestCeiling = std::max(highestCeiling, Follower().MaxSpeed);
        armedWithMachineGun = armedWithMachineGun || guns.guns[1]->activeSelf();
        if (speedAtJetpack < 0 && guns.guns[3]->activeSelf()) speedAtJetpack = Follower().speed;
        policeArrived = policeArrived || police->transform().localPosition().magnitude() < 0.1f;
        if (creatureZAtShot < 0 && ahead->dead())
          creatureZAtShot = Manager().PlayerGameObject()->transform().position().z;
        return Manager().IsFightScene;
      },
      80));
  EXPECT_TRUE(armedWithMachineGun);
  // What the road sounds like: every piece met plays its own effect.
  auto* audio = engine::Process::Current().Get<engine::AudioSystem>().nullBackend();
  ASSERT_NE(audio, nullptr);
  for (const char* clip : {"PlusGlass", "FruitCollect", "DiamondCollect", "HumanBite", "Kill",
                           "Evolve", "Jump", "Gungate", "ButtonSFX", "GateOpenSFX"})
    EXPECT_GT(audio->PlayCount(clip), 0) << clip;
  EXPECT_TRUE(policeArrived);
  EXPECT_FALSE(police->gameObject().activeSelf()) << "the boat left at the marker";
  auto* floorSwitch = Manager().currentLvlPrefab->GetComponentInChildren<GateTrigger>(true);
  ASSERT_NE(floorSwitch, nullptr);
  EXPECT_FALSE(floorSwitch->Bridge_Collider->activeSelf()) << "the switch opened the gate";
  EXPECT_FALSE(guns.guns[1]->activeSelf()) << "the jetpack replaces the gun";
  EXPECT_FALSE(guns.guns[1]->GetComponent<Gun>()->canShoot) << "the fight silences the guns";
  EXPECT_TRUE(enemies[0]->dead() && enemies[1]->dead()) << "one eaten, one shot";
  ASSERT_GT(creatureZAtShot, 0);
  EXPECT_LT(creatureZAtShot, aheadZ - 5) << "shot from a distance, not eaten";
  EXPECT_EQ(Manager().Level, 9);
  EXPECT_EQ(Rules().Index, 2);
  EXPECT_NEAR(Follower().MaxSpeed, startCeiling + 0.8f, 1e-3);
  EXPECT_NEAR(highestCeiling, startCeiling + 0.8f + 1.5f, 1e-3) << "the ramp lifts the ceiling";
  EXPECT_NEAR(speedAtJetpack, 5, 0.05);
  EXPECT_EQ(Storage().RewardValue, 5);
  EXPECT_EQ(eaten, 1);
  EXPECT_FALSE(Follower().enabled());
  EXPECT_FALSE(Manager().levelFailed());
}

TEST_F(RunnerRun, AClosedGateKillsWhenItsFloorSwitchIsNotPressed) {
  LoadRunner();
  auto* floorSwitch = Manager().currentLvlPrefab->GetComponentInChildren<GateTrigger>(true);
  ASSERT_NE(floorSwitch, nullptr);
  floorSwitch->gameObject().GetComponent<engine::Collider>()->setEnabled(false);
  Manager().StartIt();
  ASSERT_TRUE(RunUntil([&] { return Manager().levelFailed() || Manager().IsFightScene; }, 80));
  EXPECT_TRUE(Manager().levelFailed());
  EXPECT_TRUE(floorSwitch->Bridge_Collider->activeSelf());
}

TEST_F(RunnerRun, ASolidWallFailsTheLevelOnceAndNothingEndsItAfter) {
  LoadRunner();
  int fails = 0;
  Manager().OnLevelFailEvent.Add([&] { ++fails; });
  // Steered to the right half of the road, where the first level's solid wall stands.
  auto* steering = Manager().PlayerGameObject()->GetComponent<Controller>();
  steering->_playerChild->setLocalPosition({0, 0, -4.5f});
  Manager().StartIt();
  ASSERT_TRUE(RunUntil([&] { return Manager().levelFailed(); }, 60));
  game().Step(3);
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(game().Has("LevelFailUI/Card/btnRetry"));
  EXPECT_FALSE(Follower().enabled());
  const float at = Follower().distanceTravelled;
  game().Advance(1);
  EXPECT_FLOAT_EQ(Follower().distanceTravelled, at) << "the carrier stays where it died";
  // A level end after the fail is ignored: no level-complete screen, nothing paid.
  Manager().GameEndUi();
  game().Step(2);
  EXPECT_FALSE(Manager().levelEnded());
  EXPECT_FALSE(game().Has("FightCompleteUi/Card"));
  EXPECT_EQ(StorageManager::GetTotalCoin(), 0);
  // Retry plays the same level.
  ASSERT_TRUE(game().Tap("LevelFailUI/Card/btnRetry")) << game().lastError();
  game().Step(3);
  EXPECT_EQ(Manager().currentLvlPrefab->name(), "101");
  EXPECT_FALSE(Manager().levelFailed());
}

TEST_F(RunnerRun, TheFollowerRampsItsSpeedToTheCeilingAndStopsWithoutARun) {
  LoadRunner();
  engine::GameObject& road = engine::GameObject::Create("TestRoad");
  auto& creator = road.AddComponent<engine::PathCreator>();
  creator.SetPath(engine::VertexPath({{0, 0, 0}, {0, 0, 1000}}));
  engine::GameObject& carrier = engine::GameObject::Create("TestCarrier");
  auto& f = carrier.AddComponent<PathFollower>();
  bool running = true;
  f.runState = [&] { return RunState{&creator, running}; };
  f.speed = 0;
  f.MaxSpeed = 3;
  for (int i = 0; i < 1500; ++i) f.Advance(0.02f);
  EXPECT_GE(f.speed, 3 - 1e-3);
  EXPECT_LE(f.speed, 3.002f + 1e-4);
  // A boost above the ceiling stays until the ceiling passes it.
  f.speed = 5;
  for (int i = 0; i < 100; ++i) f.Advance(0.02f);
  EXPECT_FLOAT_EQ(f.speed, 5);
  f.MaxSpeed = 5.4f;
  f.Advance(0.02f);
  EXPECT_GT(f.speed, 5);
  // The run over: the speed drops to 0 in the same step and the carrier stays.
  running = false;
  const float z = carrier.transform().position().z;
  const float d = f.distanceTravelled;
  f.Advance(0.02f);
  EXPECT_FLOAT_EQ(f.distanceTravelled, d);
  EXPECT_EQ(f.speed, 0);
  EXPECT_FLOAT_EQ(carrier.transform().position().z, z);
  // Bound to the runner's manager once that is gone (or to nothing): no crash and no motion.
  f.runState = &GameManager::FollowerState;
  engine::GameObject::Destroy(Manager().gameObject());
  game().Step(1);
  ASSERT_EQ(GameManager::Instance(), nullptr);
  const engine::Vector3 left = carrier.transform().position();
  f.speed = 4;
  f.Advance(0.02f);
  EXPECT_EQ(f.speed, 0);
  EXPECT_FLOAT_EQ(carrier.transform().position().z, left.z);
}

TEST_F(RunnerRun, SteeringIsClampedAndAFrameOfNoTimeMovesNothing) {
  LoadRunner();
  auto& c = *Manager().PlayerGameObject()->GetComponent<Controller>();
  EXPECT_FLOAT_EQ(c._horizontalMovementRange, 7);
  struct Case {
    float dx;
    float dt;
    float expected;
  } cases[] = {
      {-1080, 1.0f / 30, 1.8f},    // a screen's width in a frame: 0.06 x 30
      {-1080 * 5, 1.0f / 30, 7},   // far to the left: held at +7
      {1080 * 10, 1.0f / 30, -7},  // far to the right: held at -7
      {30, 0, -7},                 // a frame of no time: unchanged, never NaN
  };
  c._positionX = 0;
  for (const Case& k : cases) {
    c.TouchMoved(k.dx, 1080, k.dt);
    EXPECT_FLOAT_EQ(c._positionX, k.expected) << k.dx;
    EXPECT_FLOAT_EQ(c._playerChild->localPosition().z, k.expected);
    EXPECT_FALSE(std::isnan(c._positionX));
  }
}

TEST_F(RunnerRun, TheFirstStartIsRecordedOnce) {
  LoadRunner();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kPlayedKey, 0), 0);
  Manager().StartIt();
  game().Step(2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kPlayedKey, 0), 1);
  const auto keys = game().VaultKeys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "first_battle_start"), 1);
  EXPECT_FALSE(game().Has("RunnerUi/StartUI"));
  EXPECT_TRUE(game().Has("RunnerUi/ProgressBar"));
}

}  // namespace
}  // namespace Quakestride::runnertest
