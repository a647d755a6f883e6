// The Sniper targets' alert and attack machine, run on a simulated engine clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/sniper/AnimalState.h"
#include "src/modes/shooting/sniper/GameState.h"
#include "src/modes/shooting/sniper/LevelTable.h"
#include "src/modes/shooting/sniper/MissStagger.h"
#include "src/modes/shooting/sniper/PlayerHealth.h"
#include "src/modes/shooting/sniper/TargetWalker.h"

namespace Longsight {
namespace {

constexpr float kFrame = 1.0f / 60;

// Records what the routines ask of the scene, with the game time of each ask.
class RecordingReactions : public TargetReactions {
 public:
  explicit RecordingReactions(const engine::Clock& clock) : clock_(clock) {}
  struct Event {
    std::string what;
    double at;
  };
  void ShowMissed() override { Add("missed"); }
  void LookAtLookout(float seconds) override {
    Add("look " + std::to_string(seconds).substr(0, 4));
  }
  void AlertSwitch(bool on) override { Add(on ? "icon on" : "icon off"); }
  void ActiveAlert() override { Add("hud alert"); }
  void WarningText(bool shown) override { Add(shown ? "warning on" : "warning off"); }
  void ShootAtPlayer() override {
    Add("shoot");
    shots.push_back(clock_.time());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& e : events) names.push_back(e.what);
    return names;
  }
  double TimeOf(const std::string& what) const {
    for (const Event& e : events)
      if (e.what == what) return e.at;
    return -1;
  }
  std::vector<Event> events;
  std::vector<double> shots;

 private:
  void Add(std::string what) { events.push_back({std::move(what), clock_.time()}); }
  const engine::Clock& clock_;
};

// A target on a simulated clock at 60 frames a second.
struct TargetRun {
  engine::Clock clock{true};
  engine::Random random{5};
  RecordingReactions reactions{clock};
  AnimalState target{reactions, random};

  TargetRun() { target.Start(); }
  void Run(double seconds) {
    double end = clock.time() + seconds;
    while (clock.time() < end - 1e-6) Frame();
  }
  void Frame() {
    clock.BeginFrame(kFrame);
    target.Update(clock.deltaTime());
  }
};

TEST(AnimalStateTest, StartDrawsSpeedsInTheirRangesUnalerted) {
  std::set<float> walk, turn;
  for (int seed = 0; seed < 300; ++seed) {
    engine::Clock clock(true);
    engine::Random random(static_cast<std::uint64_t>(seed));
    RecordingReactions reactions(clock);
    AnimalState target(reactions, random);
    target.Start();
    walk.insert(target.movementSpeed());
    turn.insert(target.rotationSpeed());
    EXPECT_EQ(target.animalState(), EnemyStates::UnAlerted);
    EXPECT_EQ(target.stopDistance(), 2.5f);
    EXPECT_TRUE(target.Walks());
  }
  EXPECT_EQ(walk, (std::set<float>{4, 5, 6}));
  EXPECT_EQ(*turn.begin(), 100);
  EXPECT_EQ(*turn.rbegin(), 119);
}

// First miss: the target stops, faces the lookout and shows its icon for 2 s, then walks again on
// the next frame.
TEST(AnimalStateTest, FirstMissPausesTwoSecondsFacingTheLookout) {
  TargetRun run;
  run.target.PlayerMissed();
  EXPECT_EQ(run.target.animalState(), EnemyStates::Alerted);
  EXPECT_EQ(run.reactions.Names(), (std::vector<std::string>{"missed", "look 0.50", "icon on"}));
  EXPECT_FALSE(run.target.Walks());
  run.Run(1.95);
  EXPECT_FALSE(run.target.Walks());
  EXPECT_EQ(run.reactions.TimeOf("icon off"), -1);
  run.Run(0.05 + kFrame);
  EXPECT_NEAR(run.reactions.TimeOf("icon off"), 2.0, kFrame + 1e-4);
  run.Frame();
  EXPECT_TRUE(run.target.Walks());
  run.Run(10);
  EXPECT_TRUE(run.reactions.shots.empty());  // one miss never makes it shoot
}

// Second miss: 2 s later the HUD alert and a 3 unit/s charge for 3 to 5 s; then it stands and fires
// every shootWaitTime seconds. A third miss changes nothing.
TEST(AnimalStateTest, SecondMissChargesThenFiresOnItsInterval) {
  TargetRun run;
  float speed = run.target.movementSpeed();
  run.target.PlayerMissed();
  run.Run(0.5);
  run.target.setShootWaitTime(7);
  run.target.PlayerMissed();
  EXPECT_EQ(run.target.animalState(), EnemyStates::Attacking);
  run.Run(2.0 + 2 * kFrame);
  EXPECT_NEAR(run.reactions.TimeOf("hud alert"), 2.5, 2 * kFrame);
  EXPECT_EQ(run.target.movementSpeed(), speed + 3);
  EXPECT_TRUE(run.target.Walks());  // the alert pause has ended; it charges
  run.target.PlayerMissed();        // a third miss: only the "missed" text
  EXPECT_EQ(run.target.animalState(), EnemyStates::Attacking);
  run.Run(5.5);
  double stand = run.reactions.TimeOf("warning off");
  double charge = stand - run.reactions.TimeOf("warning on");
  EXPECT_GE(charge, 3.0 - kFrame);
  EXPECT_LE(charge, 5.0 + kFrame);
  EXPECT_TRUE(run.target.shoot());
  EXPECT_FALSE(run.target.Walks());
  EXPECT_EQ(run.target.movementSpeed(), 0);
  EXPECT_EQ(run.reactions.TimeOf("look 0.25"), stand);
  run.Run(30);
  ASSERT_GE(run.reactions.shots.size(), 3u);
  EXPECT_NEAR(run.reactions.shots[0] - stand, 7.0, 2 * kFrame);
  for (std::size_t i = 1; i < run.reactions.shots.size(); ++i) {
    EXPECT_NEAR(run.reactions.shots[i] - run.reactions.shots[i - 1], 7.0, 2 * kFrame);
  }
}

// The routines run on scaled game time: during the slow-motion shot (time scale 0.2) the alert
// pause lasts 10 s of real time.
TEST(AnimalStateTest, RoutinesRunOnScaledTime) {
  TargetRun run;
  run.clock.setTimeScale(0.2f);
  run.target.PlayerMissed();
  for (int frame = 0; frame < 590; ++frame) run.Frame();  // 9.83 s real, 1.97 s game
  EXPECT_FALSE(run.target.Walks());
  for (int frame = 0; frame < 12; ++frame) run.Frame();
  EXPECT_TRUE(run.target.Walks());
}

// A target with health to spare survives a hit: each wound drives it on harder (20 to 24 faster,
// 250 to 299 degrees a second more), it strikes only within reach of the lookout, and the hit that
// takes the last of its health kills it and ends the charge.
TEST(AnimalStateTest, AWoundedTargetChargesHarderWithEveryWound) {
  TargetRun run;
  run.target.setHealth(3);
  const float walk = run.target.movementSpeed(), turn = run.target.rotationSpeed();
  EXPECT_FALSE(run.target.isAttacking());
  EXPECT_EQ(run.target.TakeDamage(1), AnimalState::Hit::Wounded);
  EXPECT_TRUE(run.target.isAttacking());
  const float once = run.target.movementSpeed();
  EXPECT_GE(once - walk, 20);
  EXPECT_LT(once - walk, 25);
  EXPECT_GE(run.target.rotationSpeed() - turn, 250);
  EXPECT_LT(run.target.rotationSpeed() - turn, 300);
  EXPECT_TRUE(run.target.StrikesAt(AnimalState::kChargeReach));
  EXPECT_FALSE(run.target.StrikesAt(AnimalState::kChargeReach + 0.1f));
  EXPECT_EQ(run.target.TakeDamage(1), AnimalState::Hit::Wounded);
  EXPECT_GE(run.target.movementSpeed() - once, 20);
  EXPECT_EQ(run.target.TakeDamage(1), AnimalState::Hit::Died);
  EXPECT_FALSE(run.target.isAttacking());
  EXPECT_FALSE(run.target.StrikesAt(0));
}

// A dead target stays dead: another shot or a second entry of the same blast does nothing, it
// takes no notice of misses, and a target killed while it aims does not fire.
TEST(AnimalStateTest, DeadTargetIgnoresHitsMissesAndStopsFiring) {
  TargetRun run;
  EXPECT_EQ(run.target.TakeDamage(1), AnimalState::Hit::Died);  // one hit kills
  EXPECT_EQ(run.target.TakeDamage(1), AnimalState::Hit::Ignored);
  EXPECT_EQ(run.target.TakeDamage(10), AnimalState::Hit::Ignored);
  EXPECT_FALSE(run.target.Walks());
  run.target.PlayerMissed();
  EXPECT_TRUE(run.reactions.events.empty());
  EXPECT_EQ(run.target.animalState(), EnemyStates::UnAlerted);

  TargetRun aiming;
  aiming.target.setShootWaitTime(5);
  aiming.target.PlayerMissed();
  aiming.target.PlayerMissed();
  aiming.Run(10);  // standing by now, first shot due within 5 s
  ASSERT_TRUE(aiming.target.shoot());
  std::size_t before = aiming.reactions.shots.size();
  aiming.target.TakeDamage(1);
  aiming.Run(20);
  EXPECT_EQ(aiming.reactions.shots.size(), before);
}

TEST(AnimalStateTest, LabelFillNeverDividesByTheZeroStartHealth) {
  EXPECT_EQ(AnimalState::HealthFill(0, 0), 1.0f);
  EXPECT_EQ(AnimalState::HealthFill(-1, 0), 0.0f);
  EXPECT_EQ(AnimalState::HealthFill(-10, 0), 0.0f);
  EXPECT_EQ(AnimalState::HealthFill(2, 4), 0.5f);
  EXPECT_EQ(AnimalState::HealthFill(-2, 4), 0.0f);
}

// Two misses against a level of three targets: the first fires every 5 s, the next ones 2 to 4 s
// later each; their bullets land 1.1 s after launch, and the tenth hit fails the attempt in a
// fresh scene. After the failure the lookout has 3 health, and three hits suffice.
TEST(AnimalStateTest, TwoMissesStaggerTheReturnFireUntilThePlayerFails) {
  engine::Clock clock(true);
  engine::Random random(21);
  std::vector<std::unique_ptr<RecordingReactions>> reactions;
  std::vector<std::unique_ptr<AnimalState>> targets;
  for (int i = 0; i < 3; ++i) {
    reactions.push_back(std::make_unique<RecordingReactions>(clock));
    targets.push_back(std::make_unique<AnimalState>(*reactions.back(), random));
    targets.back()->Start();
  }
  std::vector<float> waits;
  auto miss = [&] {
    MissStagger stagger;
    waits.clear();
    for (auto& t : targets) {
      if (t->isDied()) continue;
      t->setShootWaitTime(stagger.NextWaitTime(random));
      waits.push_back(t->shootWaitTime());
      t->PlayerMissed();
    }
  };
  Level level = LevelTable::LoadAllLevel(DomainType::A)[24];
  GameState state;
  state.Wake();
  state.Play(level);
  PlayerHealth player;

  std::vector<double> landings;
  std::size_t seen[3] = {};
  double failedAt = -1;
  auto frame = [&] {
    clock.BeginFrame(kFrame);
    for (auto& t : targets) t->Update(clock.deltaTime());
    for (std::size_t i = 0; i < 3; ++i) {
      for (; seen[i] < reactions[i]->shots.size(); ++seen[i]) {
        landings.push_back(reactions[i]->shots[seen[i]] + AnimalState::kEnemyBulletSeconds);
      }
    }
    std::erase_if(landings, [&](double at) {
      if (at > clock.time()) return false;
      if (player.TakeDamage(AnimalState::kEnemyBulletDamage, state) ==
          PlayerHealth::Damage::Killed) {
        failedAt = clock.time();
      }
      return true;
    });
  };
  miss();
  for (int f = 0; f < 60; ++f) frame();
  targets[2]->TakeDamage(1);  // a kill of another species before the second miss
  miss();
  ASSERT_EQ(waits.size(), 2u);  // the dead one is skipped
  EXPECT_EQ(waits[0], 5.0f);
  EXPECT_GE(waits[1], 7.0f);
  EXPECT_LE(waits[1], 9.0f);
  while (failedAt < 0 && clock.time() < 200) frame();
  ASSERT_GT(failedAt, 0);
  EXPECT_TRUE(state.isGameOver());
  EXPECT_TRUE(state.isLevelFailed());
  EXPECT_LE(player.health(), 0);
  std::size_t shotsAtFailure = reactions[0]->shots.size() + reactions[1]->shots.size();
  EXPECT_GE(shotsAtFailure, 10u);
  // The targets keep firing after the end; their hits do nothing.
  for (int f = 0; f < 60 * 20; ++f) frame();
  EXPECT_GT(reactions[0]->shots.size() + reactions[1]->shots.size(), shotsAtFailure);
  EXPECT_FALSE(state.Result(level).won());

  player.AfterFailure();
  state.BackToBriefing();
  state.Play(level);
  EXPECT_EQ(player.health(), 3);
  EXPECT_EQ(player.TakeDamage(1, state), PlayerHealth::Damage::Hurt);
  EXPECT_EQ(player.TakeDamage(1, state), PlayerHealth::Damage::Hurt);
  EXPECT_EQ(player.TakeDamage(1, state), PlayerHealth::Damage::Killed);
}

// A target turns at most its turning speed times the frame time, then steps forward.
TEST(TargetWalkerTest, TurnsAtMostItsRateThenMovesForward) {
  engine::Vector3 behind{0, 0, -100};
  WalkStep step =
      TargetWalker::Step({0, 0, 0}, engine::Quaternion::identity(), behind, 5, 100, 2.5f, 0.1f);
  EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::identity(), step.rotation), 10, 0.05);
  EXPECT_NEAR(step.position.magnitude(), 0.5, 1e-4);
  EXPECT_FALSE(step.reachedDestination);

  WalkStep ahead =
      TargetWalker::Step({0, 0, 0}, engine::Quaternion::identity(), {0, 0, 10}, 5, 100, 2.5f, 0.1f);
  EXPECT_NEAR(ahead.position.z, 0.5, 1e-4);
  WalkStep there =
      TargetWalker::Step({0, 0, 8}, engine::Quaternion::identity(), {0, 0, 10}, 5, 100, 2.5f, 0.1f);
  EXPECT_TRUE(there.reachedDestination);
  EXPECT_EQ(there.position, (engine::Vector3{0, 0, 8}));

  engine::Random random(1);
  std::set<std::size_t> picked;
  for (int i = 0; i < 100; ++i) picked.insert(TargetWalker::PickWaypoint(4, random));
  EXPECT_EQ(picked, (std::set<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(TargetWalker::PickWaypoint(0, random), 0u);
}

}  // namespace
}  // namespace Longsight
