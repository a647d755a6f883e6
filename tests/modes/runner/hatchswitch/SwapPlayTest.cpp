// The heroes' contacts: growth at the eat counts, the enemy table, the deaths and the first level
// played through headless.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/hatchswitch/Controller1.h"
#include "src/modes/runner/hatchswitch/EndDetector.h"
#include "src/modes/runner/hatchswitch/HatchSwitchScene.h"
#include "src/modes/runner/hatchswitch/KEnemy.h"
#include "src/modes/runner/hatchswitch/SwapLevels.h"
#include "src/modes/runner/shared/PathFollower.h"
#include "tests/modes/runner/hatchswitch/SwapRun.h"

namespace Beatlaw::swaptest {
namespace {

// Tests what happens when the two heroes touch food, gems, enemies and hazards. Most contacts are
// made by hand: a tagged trigger or an enemy is placed far below the track and passed straight to
// OnTriggerEnter or MeetEnemy, so each contact happens once and in a chosen order. The scene must
// be opened, loaded and started first, because the heroes are reached through the manager it
// creates. The last test makes no contact by hand and lets the heroes run the whole first level.
engine::Collider& Piece(const std::string& tag) {
  engine::GameObject& obj = engine::GameObject::Create(tag);
  obj.setTag(tag);
  obj.transform().setPosition({0, -100, 0});  // met by hand only
  engine::GameObject::Create("Model", &obj.transform());
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.setIsTrigger(true);
  return box;
}

TEST_F(SwapRun, TheFirstHeroGrowsAtTheFifthAndTenthBirdAndTheTenthSpeedsTheRunUp) {
  Open();
  LoadSwap();
  StartRun();
  Manager().p->setEnabled(false);  // the heroes stay where no food lies
  CollsionDetector& hero = Hero(0);
  const float maxSpeed = Manager().p->MaxSpeed;
  const float size = hero.growth->localScale().x;
  // A dino is the other hero's food: the first hero passes it.
  engine::Collider& dino = Piece("Dino");
  hero.OnTriggerEnter(dino);
  EXPECT_EQ(hero.CollectableCount, 0);
  // The collider stays on, so the piece is still there for the hero that eats it.
  EXPECT_TRUE(dino.enabled());
  // Growth and speedUp are totals over the starting values, not gains per bird: growth is 0.3 from
  // the fifth bird and 0.6 from the tenth.
  struct Step {
    int eat;
    float growth;  // above the starting size, once the tweens have run
    float speedUp;
  };
  // The rows stand on both sides of each threshold, 4 and 5, then 9 and 10; rows 6 and 11 show
  // that the gain is not repeated.
  const Step expected[] = {{1, 0, 0},    {4, 0, 0},         {5, 0.3f, 0},     {6, 0.3f, 0},
                           {9, 0.3f, 0}, {10, 0.6f, 0.25f}, {11, 0.6f, 0.25f}};
  int eaten = 0;
  for (const Step& s : expected) {
    // The count carries over from row to row, so going from 1 to 4 eats three more birds.
    while (eaten < s.eat) {
      engine::Collider& bird = Piece("Bird");
      hero.OnTriggerEnter(bird);
      EXPECT_FALSE(bird.enabled()) << "an eaten bird is used up";
      ++eaten;
    }
    // Half a second lets the growth and pulse tweens end; read earlier, the scales would be
    // somewhere in between.
    game().Advance(0.5f);
    EXPECT_EQ(hero.CollectableCount, s.eat);
    EXPECT_NEAR(hero.growth->localScale().x, size + s.growth, 1e-3) << "after eat " << s.eat;
    EXPECT_NEAR(Manager().p->MaxSpeed, maxSpeed + s.speedUp, 1e-4) << "after eat " << s.eat;
    EXPECT_NEAR(hero.pulse->localScale().x, 1, 1e-3) << "a pulse ends where it began";
  }
  EXPECT_EQ(Manager().BirdLevel, 11);
  EXPECT_EQ(hero.LevelText->text(), "11");
}

TEST_F(SwapRun, AGemBetweenBothHeroesCountsOnceAndSteeringTakesTheFingersWayPerSecond) {
  Open();
  LoadSwap();
  StartRun();
  Manager().p->setEnabled(false);
  // Both heroes get the same collider with no frame between, so the second contact must find the
  // gem already taken.
  engine::Collider& gem = Piece("Gem");
  Hero(0).OnTriggerEnter(gem);
  Hero(1).OnTriggerEnter(gem);
  EXPECT_EQ(Screens().gems(), 1);
  // The second hero's steering: 0.65 of the screen widths a second the finger moves, within 6.
  auto& steer = *Manager().Cd[1]->transform().parent()->gameObject().GetComponent<Controller1>();
  // The rows build on each other, since the position carries over. In the first, 108 of 1080
  // pixels in 1/30 second is 3 widths a second, times 0.65 gives 1.95, and a move to the right is
  // negative. A full width would give 19.5 and is held at 6.
  struct Case {
    float from, to, dt, expected;
  } cases[] = {
      {540, 648, 1.0f / 30, -1.95f},     // a tenth of the width to the right in a frame
      {648, 540, 1.0f / 30, 0},          // and back
      {540, 540 + 1080, 1.0f / 30, -6},  // held at the edge
      {540, 0, 0, -6},                   // a frame of no time moves nothing
  };
  for (const Case& c : cases) {
    steer.TouchMoved(c.from, c.to, 1080, c.dt);
    EXPECT_NEAR(steer.positionX, c.expected, 1e-3) << c.from << " -> " << c.to;
    EXPECT_NEAR(steer.transform().localPosition().z, c.expected, 1e-3);
  }
}

TEST_F(SwapRun, EachHeroMeetsEachEnemyAsTheTableSays) {
  Open();
  LoadSwap();
  StartRun();
  // Fire is a burst that leaves the enemy standing. Beaten also bursts, but switches the enemy's
  // collider off and adds its level to the hero's. Charge throws the hero forward without settling
  // the fight yet.
  enum class Outcome { Fire, Beaten, Charge, Nothing };
  // Equal levels are enough: the first hero at 5 beats a level-5 chopper, and the second at 3
  // charges a level-3 tank but at 2 does nothing.
  struct Case {
    eType hero;
    eEnemyType enemy;
    int heroLevel;
    int enemyLevel;
    Outcome outcome;
  } cases[] = {
      {eType::Hero1, eEnemyType::Chopper, 3, 5, Outcome::Charge},  // too weak: thrown at it
      {eType::Hero1, eEnemyType::Chopper, 5, 5, Outcome::Beaten},
      {eType::Hero1, eEnemyType::Tank, 0, 9, Outcome::Fire},
      {eType::Hero1, eEnemyType::Ice, 0, 0, Outcome::Fire},
      {eType::Hero2, eEnemyType::Chopper, 9, 1, Outcome::Charge},  // always a charge
      {eType::Hero2, eEnemyType::Tank, 3, 3, Outcome::Charge},
      {eType::Hero2, eEnemyType::Tank, 2, 3, Outcome::Nothing},
      {eType::Hero2, eEnemyType::Ice, 0, 0, Outcome::Charge},
      {eType::Hero1, eEnemyType::Spike, 0, 0, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    CollsionDetector& hero = Hero(c.hero == eType::Hero1 ? 0 : 1);
    auto& reach = *hero.gameObject().GetComponentInChildren<EndDetector>(true);
    game().Advance(1);  // any charge before is back
    hero.CollectableCount = c.heroLevel;
    // The counters run on through all cases, so each case compares against its own starting
    // values.
    const int charges = reach.charges;
    const int fires = reach.fireBursts;
    engine::GameObject& enemy = SwapLevels::MakeEnemy(c.enemy, c.enemyLevel, nullptr);
    enemy.transform().setPosition({0, -100, 0});  // met by hand only
    game().Step();
    auto& collider = *enemy.GetComponent<engine::Collider>();
    reach.MeetEnemy(*enemy.GetComponent<KEnemy>(), collider);
    const bool beaten = !collider.enabled();
    SCOPED_TRACE(static_cast<int>(c.enemy) * 10 + static_cast<int>(c.hero));
    EXPECT_EQ(reach.charges - charges, c.outcome == Outcome::Charge ? 1 : 0);
    EXPECT_EQ(beaten, c.outcome == Outcome::Beaten);
    EXPECT_EQ(reach.fireBursts - fires, c.outcome == Outcome::Fire || beaten ? 1 : 0);
    // A beaten enemy's level is added to the hero's, so 5 against 5 leaves 10; every other outcome
    // leaves the level as it was.
    EXPECT_EQ(hero.CollectableCount, c.heroLevel + (beaten ? c.enemyLevel : 0));
    engine::GameObject::Destroy(enemy);
  }
}

TEST_F(SwapRun, HazardsKillOnlyWhomTheyKillAndTwoDeathsReloadTheSameLevelOnce) {
  Open();
  LoadSwap();
  StartRun();
  engine::GameObject& lava = SwapLevels::MakeEnemy(eEnemyType::Lava, 0, nullptr);
  engine::GameObject& tank = SwapLevels::MakeEnemy(eEnemyType::Tank, 4, nullptr);
  lava.transform().setPosition({0, -100, 0});  // met by hand only
  tank.transform().setPosition({0, -100, 0});
  game().Step();
  Hero(0).OnTriggerEnter(*lava.GetComponent<engine::Collider>());
  EXPECT_FALSE(Manager().GameOver) << "lava does not hurt the first hero";
  Hero(1).CollectableCount = 4;
  tank.GetComponent<KEnemy>()->OnTriggerEnter(
      *Hero(1).gameObject().GetComponent<engine::Collider>());
  EXPECT_FALSE(Manager().GameOver) << "a hero of the tank's level passes it";
  // Both heroes die in one step: one reload.
  Hero(1).OnTriggerEnter(*lava.GetComponent<engine::Collider>());
  // No step runs between the two deaths, so the second arrives before the reload and must not ask
  // for another.
  tank.GetComponent<KEnemy>()->OnTriggerEnter(
      *Hero(0).gameObject().GetComponent<engine::Collider>());
  EXPECT_TRUE(Manager().GameOver);
  EXPECT_TRUE(game().Has("UI/FadeIn"));
  auto& scenes = engine::Process::Current().scenes();
  int reloads = 0;
  // The hook already installed is kept and still called. It has to be put back before the test
  // ends, because the counting lambda refers to a local variable.
  auto previous = scenes.sceneLoaded;
  scenes.sceneLoaded = [&reloads, previous](engine::Scene& scene) {
    if (scene.name() == GM::kSceneName) ++reloads;
    if (previous) previous(scene);
  };
  game().Advance(2.5f);
  scenes.sceneLoaded = previous;
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(Manager().currentLvlPrefab->name(), "101") << "the same level again";
  EXPECT_FALSE(Manager().GameOver);
  // A death leaves the stored index alone, which is why level 101 comes up again.
  EXPECT_EQ(Pref("current_scene"), 0);
}

TEST_F(SwapRun, TheFirstLevelPlayedWithoutSteeringFeedsBothHeroesAndBeatsItsEnemies) {
  Open();
  LoadSwap();
  EXPECT_EQ(Manager().currentLvlPrefab->name(), "101");
  const float distance = Manager().p->distanceTravelled;
  game().Advance(2);
  EXPECT_FLOAT_EQ(Manager().p->distanceTravelled, distance) << "nothing moves before the start";
  StartRun();
  ASSERT_TRUE(RunUntil([] { return Rules().finished(); }, 40));
  // Ten birds and the level-5 chopper; ten dinos and the level-3 tank, beaten by a charge.
  EXPECT_EQ(Hero(0).CollectableCount, 15);
  EXPECT_EQ(Hero(1).CollectableCount, 13);
  EXPECT_EQ(Screens().gems(), 12);
  // The gain of 0.5 is twice the 0.25 that the first hero's tenth bird adds; here both heroes eat
  // ten.
  EXPECT_NEAR(Manager().p->MaxSpeed, HatchSwitchScene::kStartMaxSpeed + 0.5f, 1e-4);
  EXPECT_TRUE(Manager().GameEnd);
  EXPECT_FALSE(Manager().GameOver);
  // A beaten tank stays among the level's children with CanShoot cleared, so it can still be
  // counted here.
  int tanksSilenced = 0;
  for (auto* t : Manager().currentLvlPrefab->transform().children())
    if (auto* enemy = t->gameObject().GetComponent<KEnemy>())
      if (enemy->EnemyType == eEnemyType::Tank && !enemy->CanShoot) ++tanksSilenced;
  EXPECT_EQ(tanksSilenced, 1) << "the beaten tank shoots no more";
  // Reaching the finish does not stop the heroes at once, so the follower is checked a little
  // later.
  game().Advance(1.5f);
  EXPECT_FALSE(Manager().p->enabled()) << "the heroes stop for the tap phase";
  EXPECT_TRUE(game().Has("UI/TapFastPanel"));
}

}  // namespace
}  // namespace Beatlaw::swaptest
