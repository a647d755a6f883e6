#include <gtest/gtest.h>

#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/MapManager.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::Vector3;

TEST_F(ArenaRun, TheCreatureSwimsOnAt14UnitsASecondWithoutInput) {
  StartArena(Empty());
  PlacePlayer({0, 0, -50});
  Advance(1.0f);
  EXPECT_NEAR(PlayerPos().z, -36.0f, 0.1f);
  EXPECT_NEAR(PlayerPos().x, 0.0f, 1e-3f);
}

TEST_F(ArenaRun, ADragToTheRightTurnsTheHeadingToPlusX) {
  StartArena(Empty());
  PlacePlayer({-50, 0, 0});
  In().InjectPointerDown(0, {540, 960});
  Step();
  In().InjectPointerMove(0, {840, 960});
  Step();
  const Vector3 before = PlayerPos();
  Advance(1.0f);
  const Vector3 moved = PlayerPos() - before;
  EXPECT_NEAR(Player().moveDirection.x, 1.0f, 0.01f);
  EXPECT_NEAR(Player().moveDirection.z, 0.0f, 0.01f);
  EXPECT_GT(moved.x, 12.0f);
  EXPECT_LT(moved.magnitude(), 14.0f);  // the heading eases round, so just under 14
}

TEST_F(ArenaRun, ADragShorterThanTheThresholdKeepsTheHeading) {
  StartArena(Empty());
  PlacePlayer({0, 0, -50});
  In().InjectPointerDown(0, {540, 960});
  Step();
  In().InjectPointerMove(0, {555, 960});
  Advance(0.5f);
  EXPECT_FLOAT_EQ(Player().moveDirection.x, 0.0f);
  EXPECT_FLOAT_EQ(Player().moveDirection.z, 1.0f);
}

TEST_F(ArenaRun, ADragBeyondTheSensitivityPullsTheAnchorAlong) {
  StartArena(Empty());
  PlacePlayer({0, 0, -50});
  In().InjectPointerDown(0, {40, 200});
  Step();
  In().InjectPointerMove(0, {1040, 1800});
  Step();
  const Vector3 d = Player().mouseCurrentPosition - Player().mouseStartPosition;
  EXPECT_NEAR(d.magnitude(), 1000.0f, 1.0f);
}

TEST_F(ArenaRun, ADoubleTapDashesAt42ForAShortBurstAndTheCooldownBlocksTheNext) {
  StartArena(Empty());
  PlacePlayer({0, 0, -80});
  DoubleTap();
  ASSERT_TRUE(Player().isDashing);
  EXPECT_FLOAT_EQ(Player().speed, 0.7f * 3);
  EXPECT_EQ(Player().dashCount, 1);
  Advance(0.4f);
  EXPECT_FALSE(Player().isDashing);
  EXPECT_FLOAT_EQ(Player().speed, 0.7f);
  DoubleTap();  // inside the 2.5 s cooldown
  EXPECT_EQ(Player().dashCount, 1);
  EXPECT_FALSE(Player().singleTap);
  Advance(2.5f);
  DoubleTap();
  EXPECT_EQ(Player().dashCount, 2);
}

TEST_F(ArenaRun, ASwipeThatIsAlsoADoubleTapDashesOnceAtTripleSpeed) {
  StartArena(Empty());
  PlacePlayer({0, 0, -80});
  In().InjectPointerDown(0, {540, 960});
  Step();
  In().InjectPointerUp(0, {540, 960});
  Step(2);
  In().InjectPointerDown(0, {540, 960});  // the second press: a double tap
  Step();
  In().InjectPointerMove(0, {700, 960});
  Step();
  In().InjectPointerUp(0, {700, 960});  // and a swipe on release
  Step();
  EXPECT_EQ(Player().dashCount, 1);
  EXPECT_FLOAT_EQ(Player().speed, 0.7f * 3);  // not 9 x
  Advance(0.4f);
  EXPECT_FLOAT_EQ(Player().speed, 0.7f);
}

TEST_F(ArenaRun, ASwipeDashesOnceAndTheNextSwipeOnlyAfterTheCooldown) {
  StartArena(Empty());
  PlacePlayer({0, 0, -80});
  In().injector().Swipe({300, 900}, {700, 900});
  Advance(0.3f);
  EXPECT_EQ(Player().dashCount, 1);
  In().injector().Swipe({300, 900}, {700, 900});
  Advance(0.5f);
  EXPECT_EQ(Player().dashCount, 1);
  Advance(2.0f);
  In().injector().Swipe({300, 900}, {700, 900});
  Advance(0.3f);
  EXPECT_EQ(Player().dashCount, 2);
}

TEST_F(ArenaRun, AtAWallThePlayerStopsForThreeQuartersOfASecondThenSwimsBack) {
  StartArena(Empty());
  PlacePlayer({0, 0, 90});
  Step(12);  // reaches the north wall volume at z 97 minus its body radius
  ASSERT_TRUE(Player().isCollidingWall);
  const Vector3 stopped = PlayerPos();
  Advance(0.6f);
  EXPECT_NEAR((PlayerPos() - stopped).magnitude(), 0.0f, 1e-3f);
  Advance(0.3f);
  EXPECT_FALSE(Player().isCollidingWall);
  EXPECT_LT(Player().moveDirection.z, -0.9f);
  const float z = PlayerPos().z;
  Advance(0.5f);
  EXPECT_LT(PlayerPos().z, z - 5);
}

TEST_F(ArenaRun, PositionsBeyondTheArenaAreClampedBack) {
  StartArena(Empty());
  PlacePlayer({130, 0, -140}, {0, 0, -1});
  Step();
  EXPECT_LE(PlayerPos().x, 100.0f);
  EXPECT_GE(PlayerPos().z, -100.5f);
}

// A bot swimming straight turns its visual to its heading; whatever turns the visual or pushes the
// bot past a wall, the next frames turn it back and set it back inside.
TEST_F(ArenaRun, ABotTurnsBackToItsHeadingAndStaysInsideTheWalls) {
  ArenaSetup setup = Empty();
  setup.botCount = 1;
  StartArena(setup);
  PlayerController& bot = *Manager().botManager->Bots()[0];
  bot.transform().setPosition({-40, 0, 0});
  bot.moveDirection = {1, 0, 0};
  Advance(1.5f);
  engine::Transform& visual = bot.visuals->transform();
  EXPECT_NEAR(visual.forward().x, 1.0f, 1e-3f);

  visual.setRotation(engine::Quaternion::identity());  // facing +z
  Step();
  EXPECT_GT(visual.forward().x, 0.3f);
  Advance(1.0f);
  EXPECT_NEAR(visual.forward().x, 1.0f, 1e-3f);

  bot.transform().setPosition({BrawlTuning::kArenaHalfSize + 30, 0, 0});
  Step();
  EXPECT_LE(bot.transform().position().x, BrawlTuning::kArenaHalfSize + 1);
}

// The tap that starts the round (pressed before the match, released in it) is no swipe: the
// player does not dash at the round's start. A touch made in the match still swipes.
TEST_F(ArenaRun, TheReleaseOfTheTapThatStartedTheRoundIsNoSwipe) {
  StartArena(Empty(), 3, 11, false);
  In().InjectPointerDown(0, {540, 300});  // on Play
  Step();
  MapManager::Instance()->LoadMap(0);
  Step();
  In().InjectPointerUp(0, {540, 300});
  Step(2);
  EXPECT_FALSE(Player().isDashing);
  EXPECT_FALSE(Player().dashCooldown);
  In().InjectPointerDown(0, {540, 960});
  Step();
  In().InjectPointerMove(0, {700, 960});
  Step();
  In().InjectPointerUp(0, {700, 960});
  Step();
  EXPECT_TRUE(Player().isDashing);
}

}  // namespace

}  // namespace Tidebrawl
