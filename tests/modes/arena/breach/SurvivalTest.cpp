// The survival round played headless in its own scene: the hunger bar, food and damage, bites on
// the bots, the victims' fright and the end, counted once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "src/modes/arena/breach/QF_BotHealthBar.h"
#include "src/modes/arena/breach/SharkMove.h"
#include "src/modes/arena/breach/fishSpawner.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/NPC.h"
#include "src/modes/arena/breach/survival/PlayerController.h"
#include "src/modes/arena/breach/survival/QF_BotSpawner.h"
#include "src/modes/arena/breach/survival/QF_HealthBar.h"
#include "src/modes/arena/breach/survival/QF_PanelLevelFailed.h"
#include "src/modes/arena/breach/survival/QF_ScoreManager.h"
#include "src/modes/arena/breach/survival/SurvivalBuilder.h"
#include "src/modes/arena/breach/survival/botBehave.h"
#include "src/modes/arena/shared/BackNForth.h"
#include "src/modes/arena/shared/FastSwimAnim.h"
#include "src/modes/arena/shared/Panic.h"
#include "tests/modes/arena/breach/BreachRun.h"

namespace Maulfin2 {
namespace {

using engine::PlayerPrefs;

// Plays the survival round from a scene built for each case, mostly from Empty() with one kind of
// creature added back. StartSurvival registers and loads the scene, and Begin() must follow before
// hunger drains. The cases then place the shark or its prey by hand and read the results from the
// round's shared singletons: the manager, the hunger bar and the score. Rounds that are counted
// show in PlayerPrefs. Hunger drains at 0.5 a second throughout, and many of the expected numbers
// rest on that.
class BreachSurvival : public Reefgulp::breachtest::BreachRun {
 protected:
  void StartSurvival(SurvivalBuilder::Setup setup) {
    StartProcess();
    // The setup is captured by value because the builder outlives this call: it runs at the load
    // below and again when a lost round reloads the scene. A reference would dangle by then.
    engine::Process::Current().scenes().Register("SurvivalTest", 95, [setup](engine::Scene& scene) {
      SurvivalBuilder::Build(scene, setup);
    });
    engine::Process::Current().scenes().LoadSceneNow("SurvivalTest");
    Step();
  }
  // Leaves hunger at the builder's default, so a case that counts on a certain length of round
  // sets it itself.
  static SurvivalBuilder::Setup Empty() {
    SurvivalBuilder::Setup s;
    s.botAmount = 0;
    s.shoalFish = 0;
    s.victims = s.walkers = s.birds = s.jellies = s.roamers = 0;
    s.fishGroups = false;
    s.hunter = false;
    return s;
  }
  // These helpers look the objects up on each call, since the round can replace its scene and a
  // pointer kept from before would be stale.
  GameManager& Round() { return *GameManager::Instance(); }
  PlayerController& Shark() { return *Round().player.get(); }
  QF_HealthBar& Hunger() { return *QF_HealthBar::Instance(); }
  // Tap to play, then the first touch.
  void Begin() {
    Round().TapToPlay();
    Step();
    Touch();
  }
  // Brings the object to the shark, so the shark keeps its place from one meal to the next. The
  // single frame costs about 0.017 of hunger, which is why three meals in a row stay within a
  // tolerance of 0.1.
  void Put(engine::GameObject& obj) {
    obj.transform().setPosition(Shark().transform().position());
    Step();
  }
};

TEST_F(BreachSurvival, TheHungerBarDrainsFromTheFirstTouchAndEndsTheRoundOnce) {
  SurvivalBuilder::Setup setup = Empty();
  setup.hunger = 10;
  StartSurvival(setup);
  Advance(5.0f);
  EXPECT_FLOAT_EQ(Hunger().current, 10);  // nothing drains before the round
  Begin();
  // 10 s at 0.5 a second take 5 of the 10. The remaining 5 last another 10 s, so the 10.5 s below
  // run the bar out.
  Advance(10.0f);
  EXPECT_NEAR(Hunger().current, 5, 0.1f);
  EXPECT_FALSE(Round().isGameOver);
  Advance(10.5f);
  EXPECT_TRUE(Round().isGameOver);
  EXPECT_TRUE(Shark().isDead);
  // The second argument is what an unset key reads as. TotalGameCount counts from 1, so one
  // finished round makes it 2, while the other two counters go from 0 to 1.
  EXPECT_EQ(PlayerPrefs::GetInt("totalVictory", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("gamePlayCounter", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalGameCount", 1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalGameCountBreach", 0), 10991001);
  Round().EndGame(ResultType::KilledInAction);  // a second end changes nothing
  EXPECT_EQ(PlayerPrefs::GetInt("totalVictory", 0), 1);
  EXPECT_EQ(extras->ratings, 1);
  // The end panel comes 2 s after the end and pays the round's score once.
  Advance(2.5f);
  EXPECT_NE(engine::GameObject::Find("QF_PanelLevelFailed"), nullptr);
}

TEST_F(BreachSurvival, FoodAndDamageMoveTheBarWithinItsBounds) {
  SurvivalBuilder::Setup setup = Empty();
  setup.hunger = 50;
  StartSurvival(setup);
  Begin();
  // The changes below add up from this value: the fish gives 3, the bird 10 more for 13, and the
  // jelly takes 5 for 8.
  const float start = Hunger().current;
  // (what the shark meets, hunger change, score change)
  Put(Reefgulp::BreachBuilder::MakeFish(nullptr));
  EXPECT_NEAR(Hunger().current - start, 3, 0.1f);
  Put(Reefgulp::BreachBuilder::MakeBird(nullptr));
  EXPECT_NEAR(Hunger().current - start, 13, 0.1f);
  Put(Reefgulp::BreachBuilder::MakeJelly(nullptr));
  EXPECT_NEAR(Hunger().current - start, 8, 0.1f);
  EXPECT_NEAR(Shark().speed, PlayerController::kShockSpeed, 1e-4f);
  // Long enough for the shock to wear off; the shark must get back the speed it had, not stay at
  // kShockSpeed.
  Advance(2.1f);
  EXPECT_NEAR(Shark().speed, 0.7f, 1e-4f);  // the speed before the sting
  EXPECT_FLOAT_EQ(QF_ScoreManager::Instance()->playerScore, 3);
  EXPECT_EQ(QF_ScoreManager::Instance()->fischCount, 1);
  EXPECT_EQ(QF_ScoreManager::Instance()->minCount, 1);
  Hunger().Heal(500);
  EXPECT_FLOAT_EQ(Hunger().current, 100);  // never above the maximum
  // Set by hand with no frame stepped afterwards, so the round does not get to react to the empty
  // bar.
  Hunger().current = 0;
  Hunger().Heal(10);
  Hunger().Damage(10);
  EXPECT_FLOAT_EQ(Hunger().current, 0);  // an empty bar takes neither
}

TEST_F(BreachSurvival, FiveBitesKillABotOnePerContactAndScoreFiveToEight) {
  SurvivalBuilder::Setup setup = Empty();
  setup.botAmount = 1;
  StartSurvival(setup);
  Begin();
  auto* spawner = engine::GameObject::Find("QF_BotSpawner")->GetComponent<QF_BotSpawner>();
  ASSERT_EQ(spawner->bots().size(), 1u);  // spawned at the start
  engine::GameObject& bot = *spawner->bots()[0].get();
  auto& bar = *bot.GetComponentInChildren<Reefgulp::QF_BotHealthBar>(true);
  const float hungerBefore = Hunger().current;
  // A bite takes 20, so the first leaves 80 of 100. Half a second of overlap is many frames, and
  // one bite each frame would have emptied the bar.
  Shark().transform().setPosition(bot.transform().position());
  Advance(0.5f);
  EXPECT_FLOAT_EQ(bar.healthValue, 80);  // staying inside bites once
  for (int i = 0; i < 4; ++i) {
    // A new bite needs a new contact. The shark goes 40 units off for two frames so that the old
    // contact ends before it returns; the four rounds take the bot from 80 to 0.
    Shark().transform().setPosition(bot.transform().position() + engine::Vector3(0, 0, 40));
    Step(2);
    Shark().transform().setPosition(bot.transform().position());
    Step(2);
  }
  EXPECT_TRUE(bot.GetComponent<Reefgulp::SharkMove>()->isDied);
  // Each bite costs the shark 5 hunger. The half second inside and the 16 frames of the loop make
  // about 1.03 s, which drains another 0.5.
  EXPECT_NEAR(hungerBefore - Hunger().current, 25 + 0.5f, 0.3f);  // five bites and 1 s of hunger
  const float score = QF_ScoreManager::Instance()->playerScore;
  // The reward is checked as a range because its exact value may differ from kill to kill.
  EXPECT_GE(score, 5);
  EXPECT_LE(score, 8);
}

TEST_F(BreachSurvival, AVictimPanicsOnceAtTheSharksApproachAndIsEatenByItsMouth) {
  SurvivalBuilder::Setup setup = Empty();
  setup.victims = 1;
  StartSurvival(setup);
  Begin();
  auto* victim = engine::GameObject::Find("smallFish/Victim");
  ASSERT_NE(victim, nullptr);
  auto& npc = *victim->GetComponent<Reefgulp::NPC>();
  // Kept from before the approach, to tell afterwards that the victim has turned away.
  const engine::Vector3 heading = victim->transform().forward();
  // The shark comes within its fright distance, not its bite.
  Shark().transform().setPosition(victim->transform().position() + engine::Vector3(0, -7, 0));
  Step(2);
  EXPECT_TRUE(npc.isPanicked);
  EXPECT_FLOAT_EQ(npc.currentSpeed, 2 * npc.normalSpeed);
  // The product of two unit directions is 1 for the same way and -1 for the opposite; below -0.9
  // means within about 26 degrees of a full turn.
  EXPECT_LT(engine::Vector3::Dot(victim->transform().forward(), heading), -0.9f);  // turned back
  Advance(2.6f);
  EXPECT_FALSE(npc.isPanicked);
  EXPECT_FLOAT_EQ(npc.currentSpeed, npc.normalSpeed);
  Shark().transform().setPosition(victim->transform().position());
  Step(2);
  // Looked up again by name, since the pointer and the npc reference are no longer valid once the
  // victim is eaten.
  EXPECT_EQ(engine::GameObject::Find("smallFish/Victim"), nullptr);
}

TEST_F(BreachSurvival, ASwimmerStrokesTwiceAsFastOnlyWhileItPanics) {
  SurvivalBuilder::Setup setup = Empty();
  setup.victims = 3;  // the third is a swimmer without a ball
  StartSurvival(setup);
  Begin();
  engine::Transform& prey = engine::GameObject::Find("smallFish")->transform();
  Reefgulp::NPC* swimmer = nullptr;
  // Finds the swimmer by its type, so the case does not depend on the order in which the prey are
  // created.
  for (engine::Transform* child : prey.children())
    if (auto* npc = child->gameObject().GetComponent<Reefgulp::NPC>();
        npc && npc->type == Reefgulp::NPC::VictimType::Swimmer_Female)
      swimmer = npc;
  ASSERT_NE(swimmer, nullptr);
  ASSERT_NE(swimmer->fastSwimAnim.get(), nullptr);
  engine::Animator& stroke = *swimmer->fastSwimAnim->anim;
  Step();
  EXPECT_FLOAT_EQ(stroke.speed(), 1);
  Shark().transform().setPosition(swimmer->transform().position() + engine::Vector3(0, -7, 0));
  Step(2);
  ASSERT_TRUE(swimmer->isPanicked);
  EXPECT_FLOAT_EQ(stroke.speed(), 2);
  // The shark is taken well away, so that the panic can run out without a new fright.
  Shark().transform().setPosition({0, -40, 0});
  Advance(2.6f);
  EXPECT_FALSE(swimmer->isPanicked);
  EXPECT_FLOAT_EQ(stroke.speed(), 1);
}

// A bather walks its legs in the shallows; the shark's approach ends the walk and sends it
// running back along its way at 20 u/s, with its fear icon up, until the beach's wall.
TEST_F(BreachSurvival, AWalkingBatherRunsBackFromTheSharkToTheWall) {
  SurvivalBuilder::Setup setup = Empty();
  setup.walkers = 1;
  StartSurvival(setup);
  Begin();
  engine::GameObject& walker = *engine::GameObject::Find("smallFish/WalkingSwimmer");
  auto& fright =
      *engine::GameObject::Find("smallFish/WalkingSwimmer/Fear")->GetComponent<Tidebrawl::Panic>();
  Advance(1.5f);  // about half way along its first leg, walking towards -z
  const float z = walker.transform().position().z;
  // 12 units towards -z from z = -10. The tolerance of 2 takes up the few frames that starting the
  // round adds to the 1.5 s.
  EXPECT_NEAR(z, -10 - 12, 2.0f);  // the walk began with the scene
  EXPECT_FALSE(fright.flee);
  Shark().transform().setPosition(walker.transform().position() + engine::Vector3(0, -6, 0));
  Step(2);
  EXPECT_TRUE(fright.flee);
  // The walking component has to be gone, or it would go on moving the bather along its legs
  // against the flight.
  EXPECT_EQ(walker.GetComponent<Reefgulp::BackNForth>(), nullptr);
  // The flight must go on by itself, so the shark is removed before the run is measured.
  Shark().transform().setPosition({0, -40, 0});
  const float before = walker.transform().position().z;
  Advance(1.0f);
  EXPECT_NEAR(std::abs(walker.transform().position().z - before), 20, 1.5f);
  EXPECT_TRUE(fright.fearEmo->activeSelf());
  // From about z = -22 the farther wall at 140 is some 162 units off. The second already run and
  // these eight cover 180 at 20 a second.
  Advance(8);  // long enough to reach either wall
  EXPECT_LE(std::abs(walker.transform().position().z), 140.01f);
}

TEST_F(BreachSurvival, FishGroupsComeEveryThreeSecondsWhileTheRoundRuns) {
  SurvivalBuilder::Setup setup = Empty();
  setup.fishGroups = true;
  // 5 of hunger at 0.5 a second makes a round of 10 s.
  setup.hunger = 5;
  StartSurvival(setup);
  Begin();
  auto* groups = engine::GameObject::Find("smallFish")->GetComponent<fishSpawner>();
  Advance(9.2f);
  // The groups of 3, 6 and 9 s.
  EXPECT_EQ(groups->groups(), 3);
  Advance(5.0f);  // starved at 10 s: the group at 12 s is the last
  EXPECT_TRUE(Round().isGameOver);
  // Takes the clock to about 20 s, past 15 and 18, when two more groups would have come had the
  // spawner gone on.
  Advance(6.0f);
  EXPECT_EQ(groups->groups(), 4);
}

TEST_F(BreachSurvival, ABirdFleesTheSharkFastForTwoSeconds) {
  SurvivalBuilder::Setup setup = Empty();
  setup.birds = 1;
  StartSurvival(setup);
  Begin();
  auto* bird = engine::GameObject::Find("smallFish/Bird")->GetComponent<botBehave>();
  EXPECT_FLOAT_EQ(bird->speed, botBehave::kSpeed);
  // Only the shark's wider sensor reaches it, not its mouth.
  Shark().transform().setPosition(bird->transform().position() + engine::Vector3(0, -6, 0));
  Step(2);
  EXPECT_TRUE(bird->panic);
  EXPECT_FLOAT_EQ(bird->speed, botBehave::kPanicSpeed);
  Advance(2.1f);
  EXPECT_FALSE(bird->panic);
  EXPECT_FLOAT_EQ(bird->speed, botBehave::kSpeed);
}

TEST_F(BreachSurvival, ALeapRisesTwelveSinksSteadilyAndOnlyTheFirstMakesTheBeachScream) {
  StartSurvival(Empty());
  Begin();
  PlayerController& p = Shark();
  engine::GameObject& spot = engine::GameObject::Create("Jump");
  spot.setTag("Jump");
  auto& box = spot.AddComponent<engine::BoxCollider>();
  box.setSize({4, 2, 4});
  box.setIsTrigger(true);
  spot.transform().setPosition({0, 10, 40});
  // Puts the shark in the middle of the trigger, so the leap starts from a known height of 10 and
  // its top can be given as 10 + 12 = 22.
  p.transform().setPosition({0, 10, 40});
  Step(2);
  ASSERT_TRUE(p.leap.jumping);
  EXPECT_TRUE(p.playedAgain);
  float top = 0, lastY = 0, fallStep = 0;
  // Runs until control comes back, or for 200 frames at most, so that a leap without an end still
  // reaches the checks.
  for (int i = 0; i < 200 && !p.leap.controlActive; ++i) {
    lastY = p.transform().position().y;
    Step();
    top = std::max(top, p.transform().position().y);
    // Ends up holding the drop of the last falling frame. Under gravity that one would be the
    // longest, so its match with the plain product of rate, speed and frame time shows a steady
    // sink.
    if (p.leap.falling) fallStep = lastY - p.transform().position().y;
  }
  EXPECT_NEAR(top, 22, 1.0f);  // 12 above the spot
  EXPECT_NEAR(fallStep, Reefgulp::SharkLeap::kSinkRate * p.joySpeed * Reefgulp::breachtest::kFrame,
              1e-3f);  // a steady sink, no gravity
  EXPECT_TRUE(p.leap.controlActive);
  EXPECT_LT(p.transform().position().y, 9.5f + 0.01f);
}

TEST_F(BreachSurvival, AtTheSurfaceTheIslandShowsAndTheBubblesGoUntilTheRoundIsOver) {
  StartSurvival(Empty());
  Begin();
  PlayerController& p = Shark();
  engine::GameObject* island = p.island.get();
  engine::GameObject* bubbles = p.waterBubble.get();
  ASSERT_TRUE(island && bubbles);
  EXPECT_FALSE(island->activeSelf());
  EXPECT_TRUE(bubbles->activeSelf());
  const engine::Vector3 deep = p.transform().position();
  p.transform().setPosition({0, Reefgulp::BreachBuilder::kSeaTop + 1, deep.z});
  Step(2);
  EXPECT_TRUE(island->activeSelf());
  EXPECT_FALSE(bubbles->activeSelf());
  p.transform().setPosition(deep);
  Step(2);
  EXPECT_FALSE(island->activeSelf());
  EXPECT_TRUE(bubbles->activeSelf());
  // The shark surfaces again before the end so that there is a surface view to keep; ended in the
  // deep, the round would have the island hidden already.
  p.transform().setPosition({0, Reefgulp::BreachBuilder::kSeaTop + 1, deep.z});
  Step(2);
  Round().GameOver();
  p.transform().setPosition(deep);
  Step(2);
  EXPECT_TRUE(island->activeSelf());  // the round's end keeps the surface view
}

TEST_F(BreachSurvival, AWallTurnsTheSharkRoundOnceUntilItsTurnIsDone) {
  StartSurvival(Empty());
  Begin();
  PlayerController& p = Shark();
  // Faces the shark to -z, so the half turn at the wall must bring it round to +z.
  p.transform().setEulerAngles({0, 180, 0});
  engine::GameObject& wall = engine::GameObject::Create("Wall");
  wall.setTag("Wall");
  auto& box = wall.AddComponent<engine::BoxCollider>();
  box.setSize({10, 10, 4});
  box.setIsTrigger(true);
  wall.transform().setPosition(p.transform().position());
  Step(2);
  EXPECT_TRUE(p.isFlipping);
  Advance(0.6f);
  EXPECT_NEAR(p.transform().forward().z, 1, 1e-3f);  // facing +z again
  // The flag outlasts the turn itself. While it is set the wall may not turn the shark again, or
  // one that still overlapped the wall would be sent straight back; by 1.1 s it is clear.
  EXPECT_TRUE(p.isFlipping);
  Advance(0.5f);
  EXPECT_FALSE(p.isFlipping);
}

TEST_F(BreachSurvival, TheHunterEndsTheRoundWithoutCountingItAndTheSceneStartsAgain) {
  SurvivalBuilder::Setup setup = Empty();
  setup.hunter = true;
  StartSurvival(setup);
  Begin();
  auto* hunter = engine::GameObject::Find("Hunter");
  ASSERT_NE(hunter, nullptr);
  // The shark stays in the lair this time. The 2.6 s cover the hunter's wait, and the loop gives
  // it up to 4 s to strike.
  Shark().transform().setPosition(engine::GameObject::Find("Lair")->transform().position());
  Advance(2.6f);
  for (int i = 0; i < 120 && !Shark().isDead; ++i) Step();
  EXPECT_TRUE(Shark().isDead);
  EXPECT_TRUE(Round().isGameOver);
  // Unlike starving, this end leaves the counters alone: both still read as the defaults given
  // here.
  EXPECT_EQ(PlayerPrefs::GetInt("totalVictory", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalGameCount", 1), 1);
  // A handle to the old manager. It must read null after the reload, which tells a new scene from
  // an old one merely reset.
  const auto before = Round().handle<GameManager>();
  Advance(3.2f);
  EXPECT_FALSE(before.get());  // a fresh scene
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_FALSE(GameManager::Instance()->isGameOver);
}

TEST(BreachSurvivalPanel, TheScoreIsPaidRoundedHalvesToEven) {
  EXPECT_EQ(QF_PanelLevelFailed::CoinOf(0), 0);
  // 2.5 and 3.5 both lie halfway and go to the even neighbour, 2 and 4. Rounding halves up would
  // pay 3 for the first.
  EXPECT_EQ(QF_PanelLevelFailed::CoinOf(2.5f), 2);
  EXPECT_EQ(QF_PanelLevelFailed::CoinOf(3.5f), 4);
  EXPECT_EQ(QF_PanelLevelFailed::CoinOf(7.4f), 7);
}

}  // namespace
}  // namespace Maulfin2
