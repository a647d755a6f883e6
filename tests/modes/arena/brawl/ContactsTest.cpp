/*
 * Brings creatures, prey, boats and missiles together in a running arena and checks what each side
 * gains or loses. A contact test starts the arena through the ArenaRun fixture, places the bodies
 * a few units apart and steps time until they meet; the growth test feeds AddScore directly
 * instead. Results are read from the creatures' own fields, from the manager behind Manager() and
 * from the fixture's panel, which records what was shown. StartArena has to come first, because
 * the tests look up scene objects by name and use them unchecked.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/Boat.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/CameraController.h"
#include "src/modes/arena/brawl/CreatureFactory.h"
#include "src/modes/arena/brawl/NPC.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::Vector3;

// A row of prey along +z in front of the player, `gap` units apart.
void PreyRow(int count, Vector3 from, float gap) {
  // Has to exist already: the pointer is used without a null check, so call this only after
  // StartArena.
  GameObject* container = GameObject::Find("NPCContainer");
  for (int i = 0; i < count; ++i) {
    GameObject& prey =
        ArenaBuilder::MakePrey(static_cast<int>(NPC::VictimType::Idle), &container->transform());
    prey.transform().setPosition(from + Vector3(0, 0, gap * static_cast<float>(i)));
  }
}

TEST_F(ArenaRun, EatingPreyScoresEveryTenthAndGrowsAtTheFortieth) {
  StartArena(Empty());
  PlacePlayer({0, 0, -90});
  // The row runs from z = -84 to -84 + 39 * 4.2 = 79.8, so the player starting at z = -90 meets
  // the prey one after another.
  PreyRow(40, {0, 0, -84}, 4.2f);
  Advance(4.0f);  // about 19 prey
  EXPECT_GE(Player().scoreForFishVersion, 10);
  // Integer division: the score counts full tens only, so 19 prey eaten give 1 point.
  EXPECT_EQ(Player().score, Player().scoreForFishVersion / 10);
  Advance(9.0f);
  PlayerController& p = Player();
  EXPECT_EQ(p.scoreForFishVersion, 40);
  EXPECT_EQ(p.humanKillCount, 40);
  EXPECT_EQ(p.score, 4);
  EXPECT_EQ(p.level, 4);  // 3 + one growth
  EXPECT_FLOAT_EQ(p.scale, 1.05f);
  ASSERT_TRUE(p.playerCanvas);
  EXPECT_EQ(p.playerCanvas->levelCouterText, "Lvl. 4");
  // One pop for each prey eaten, not for each point: 40 pops against a score of 4.
  EXPECT_EQ(panel->scorePops, 40);
  EXPECT_EQ(panel->levelUps, 1);
  EXPECT_EQ(GameObject::Find("NPCContainer")->transform().childCount(), 0);  // eaten once each
  ASSERT_TRUE(p.sharkAnim);
  EXPECT_EQ(p.sharkAnim->lastTrigger(), "Attack") << "the bite shows on the biter";
}

TEST_F(ArenaRun, GrowthRulesForBotsAndPlayers) {
  StartArena(Empty());
  GameObject* bots = GameObject::Find("BotManager");
  // The bot starts at level 2, which is why one growth at 20 prey gives level 3 in the first case.
  GameObject& botObject = CreatureFactory::GetBotObject(2, &bots->transform(), 0, "Jack");
  PlayerController& bot = *botObject.GetComponent<PlayerController>();
  struct Case {
    int eaten;
    int score;
    int level;
  };
  // A bot scores 2 per 10 prey and grows every 20 up to 220 (its score passes 45 after 230).
  int prey = 0;
  // The cases share one bot, so they must stay in rising order. 200 prey are 20 tens of 2 points =
  // 40 and 10 growths from level 2 = 12; 220 give the 11th growth. At 240 the score is already
  // above 45, so the 12th growth is refused and the level stays 13.
  for (const Case c : {Case{20, 4, 3}, Case{200, 40, 12}, Case{220, 44, 13}, Case{240, 48, 13}}) {
    while (prey < c.eaten) {
      // The argument is what a full ten is worth, not what one prey is worth: 20 calls with 2 add
      // up to 4.
      bot.AddScore(2);
      ++prey;
    }
    EXPECT_EQ(bot.score, c.score) << c.eaten;
    EXPECT_EQ(bot.level, c.level) << c.eaten;
  }
  // A creature whose score passed 45 grows no more.
  PlayerController& p = Player();
  p.score = 46;
  // One short of the fortieth prey, at which a player grows in the eating test, so the next call
  // would raise the level if the score of 46 did not forbid it.
  p.scoreForFishVersion = 39;
  p.AddScore(1);
  EXPECT_EQ(p.level, 3);
}

struct FightCase {
  int botLevel;
  bool botDies;
  bool playerDies;
};

// The player is level 5 in every case. A bot of level 4 dies, one of level 6 kills the player, and
// at equal levels both live and the bot turns away.
class FightTest : public ArenaRun, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightTest, AFightIsDecidedByLevel) {
  const FightCase c = GetParam();
  ArenaSetup setup = Empty();
  setup.botCount = 1;
  StartArena(setup, 5);
  PlayerController& bot = *Manager().botManager->Bots().at(0);
  bot.level = c.botLevel;
  PlacePlayer({0, 0, -10});
  // Four units ahead of the player and heading for it, so three steps are enough for them to
  // touch.
  bot.transform().setPosition({0, 0, -6});
  bot.moveDirection = {0, 1, 0};  // towards the player: a bot's direction y is world z
  const Vector3 botHeading = bot.moveDirection;
  Step(3);
  EXPECT_EQ(bot.isKilled, c.botDies);
  EXPECT_EQ(Player().isKilled, c.playerDies);
  EXPECT_EQ(Manager().isGameOver, c.playerDies);
  EXPECT_EQ(panel->kills, c.botDies ? 1 : 0);
  // The player's creature snaps in every fight that ends one of them; a beaten bot goes limp.
  ASSERT_TRUE(bot.sharkAnim && Player().sharkAnim);
  EXPECT_EQ(bot.sharkAnim->GetBool(PlayerController::DIED_ANIM_ID), c.botDies);
  EXPECT_EQ(Player().sharkAnim->lastTrigger() == "Attack", c.botDies || c.playerDies);
  if (c.playerDies) {
    EXPECT_EQ(Manager().result().resultType, ResultType::KilledInAction);
    // The result is fixed at the moment of death, but the panel opens only after a delay. It
    // receives 2 for a player killed in action.
    Advance(1.6f);
    EXPECT_EQ(panel->gameOvers, std::vector<int>{2});
  }
  if (c.botDies) {
    // The beaten bot stays visible for a while before its object is switched off, so its state has
    // to be read before this wait.
    Advance(2.1f);
    EXPECT_FALSE(bot.gameObject().activeSelf());
  }
  if (!c.botDies && !c.playerDies) {
    EXPECT_TRUE(bot.isFlipped);
    EXPECT_FLOAT_EQ(bot.moveDirection.y, -botHeading.y);
    // A new contact inside the next 5 s does not turn it again.
    bot.transform().setPosition({0, 0, 30});
    // The bot is taken out of reach and stepped, so that the return two lines below counts as a
    // fresh contact and not as the old one continuing.
    Step(2);
    bot.transform().setPosition(PlayerPos() + Vector3(0, 0, 2));
    Step(2);
    EXPECT_FLOAT_EQ(bot.moveDirection.y, -botHeading.y);
  }
}

INSTANTIATE_TEST_SUITE_P(ByLevel, FightTest,
                         ::testing::Values(FightCase{4, true, false}, FightCase{5, false, false},
                                           FightCase{6, false, true}));

// The small boat has 3 health. The dashing ram takes 2 and pays 2 points, the plain ram takes the
// last 1 and pays 1, so the score ends at 3 when the boat sinks.
TEST_F(ArenaRun, RammingASmallBoatDashingThenNotSinksIt) {
  StartArena(Empty());
  PlacePlayer({0, 0, -40});
  GameObject& boatObject = ArenaBuilder::MakeBoat(true, nullptr);
  boatObject.transform().setPosition({0, 0, 0});
  Boat& boat = *boatObject.GetComponent<Boat>();
  // A standing boat stays at the origin, so the distance to the player placed at z = -12 is known.
  boat.speed = 0;
  Step();
  ASSERT_EQ(boat.boatHealth, 3);
  PlacePlayer({0, 0, -12});
  DoubleTap();
  Step(6);
  EXPECT_EQ(boat.boatHealth, 1);
  EXPECT_EQ(Player().score, 2);
  EXPECT_EQ(boat.lifeBarColor, engine::Color::red());
  Player().moveDirection = {0, 0, -1};  // knocked back; swim off
  Advance(0.6f);
  // The second ram must be a plain one; if the dash were still on, it would not test the single
  // point of damage.
  ASSERT_FALSE(Player().isDashing);
  PlacePlayer({0, 0, -12});
  // Stops at the step in which the boat starts to sink, and gives up after 60 steps so that a
  // missed contact fails the checks instead of hanging.
  for (int i = 0; i < 60 && !boat.sinking; ++i) Step();
  Player().moveDirection = {0, 0, -1};
  EXPECT_EQ(Player().score, 3);
  EXPECT_TRUE(boat.sinking);
  EXPECT_EQ(GameObject::Find("NPCContainer")->transform().childCount(), 2);  // two swimmers
  // A handle turns false once its object is destroyed, whereas the plain reference must not be
  // used after that.
  auto boatHandle = boatObject.handle<GameObject>();
  Advance(3.1f);
  EXPECT_FALSE(boatHandle);
}

TEST_F(ArenaRun, ABotRamOnlyCostsTheBoatOneHealth) {
  ArenaSetup setup = Empty();
  setup.botCount = 1;
  StartArena(setup, 9);
  GameObject& boatObject = ArenaBuilder::MakeBoat(false, nullptr);
  boatObject.transform().setPosition({40, 0, 0});
  Boat& boat = *boatObject.GetComponent<Boat>();
  boat.speed = 0;
  Step();
  PlayerController& bot = *Manager().botManager->Bots().at(0);
  bot.transform().setPosition({40, 0, -9});
  bot.moveDirection = {0, 1, 0};  // a bot swims along its direction's y as world z
  // The wander routine would replace the heading set above, and the bot might never reach the
  // boat.
  bot.StopAllCoroutines();        // no wandering
  Advance(0.5f);
  EXPECT_EQ(boat.boatHealth, 3);
  // Unlike the player, the bot earns nothing by ramming.
  EXPECT_EQ(bot.score, 0);
}

TEST_F(ArenaRun, AMissileCatchesAPlayerSwimmingAtTheZoneAndEndsTheMatch) {
  ArenaSetup setup = Empty();
  setup.policeZones = 1;  // at (-70, 0, 70)
  StartArena(setup);
  // Starts 20 units short of the zone's centre and swims straight at it.
  PlacePlayer({-70, 0, 50}, {0, 0, 1});
  Advance(2.0f);
  EXPECT_TRUE(Player().isKilled);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().result().resultType, ResultType::KilledInAction);
}

TEST_F(ArenaRun, APlayerSwimmingAwaySurvivesAndTheMissileBlastsAfterTwoSeconds) {
  ArenaSetup setup = Empty();
  setup.policeZones = 1;
  StartArena(setup);
  auto& cam = *Manager().cameraController;
  PlacePlayer({-70, 0, 60}, {0, 0, 1});
  Step(2);  // enters the zone; the shot comes 0.5 s later
  // Put back to the same spot but facing away, so the shot already under way finds the player
  // leaving.
  PlacePlayer({-70, 0, 60}, {0, 0, -1});
  Advance(0.55f);
  ASSERT_NE(GameObject::FindWithTag("Missile"), nullptr);
  // About 1.85 s after the shot, still short of the 2 s fuse; the next 0.3 s carry it past, and
  // the camera shake marks the blast.
  Advance(1.8f);
  EXPECT_EQ(cam.shakes, 0);
  Advance(0.3f);
  EXPECT_EQ(cam.shakes, 1);
  EXPECT_FALSE(Player().isKilled);
  Advance(0.3f);
  EXPECT_EQ(GameObject::FindWithTag("Missile"), nullptr);
}

}  // namespace

}  // namespace Tidebrawl
