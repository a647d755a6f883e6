// The sharks placed in the evolution round's scene (the cruiser and the hunter in its lair) and
// the bots' screen markers, played headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/BotShark.h"
#include "src/modes/arena/breach/BotSpawner.h"
#include "src/modes/arena/breach/DistanceCompare.h"
#include "src/modes/arena/breach/FollowPlayerFA.h"
#include "src/modes/arena/breach/QF_BotHealthBar.h"
#include "src/modes/arena/breach/SharkMoveFA.h"
#include "src/modes/arena/breach/WpPatrol.h"
#include "src/modes/arena/breach/screens/MissionWaypoints.h"
#include "tests/modes/arena/breach/BreachRun.h"

namespace Reefgulp {
namespace {

using breachtest::BreachRun;
using engine::GameObject;
using engine::Vector3;

// Plays the placed sharks, the bots' markers, a golden fish on its round and the heart pointer, by
// setting transforms and stepping frames rather than by steering. The scene cases start from
// Quiet(), switch on what they need in the Setup and call StartRound before they look anything up
// by name. Touch() then gives the round its first touch where a case needs one. The two plain
// TESTs check static functions against tables and load no scene. Hunter() and Hunt() dereference
// without a check, so a case must set sceneSharks before it uses them.
class BreachSceneSharks : public BreachRun {
 protected:
  GameObject& Hunter() { return *GameObject::Find("Hunter"); }
  Chaser& Hunt() { return *Hunter().GetComponent<Chaser>(); }
};

TEST_F(BreachSceneSharks, TheHunterWakesInItsLairWaitsAndCatchesTheSharkWithinReach) {
  BreachBuilder::Setup setup = Quiet();
  setup.sceneSharks = true;
  StartRound(setup);
  Touch();
  PlayerControllerFA& p = Player();
  const Vector3 lair = GameObject::Find("Lair")->transform().position();
  const Vector3 start = Hunter().transform().position();
  Advance(1.0f);
  EXPECT_FALSE(Hunt().canAttack);  // asleep until the shark comes in
  EXPECT_EQ(Hunter().transform().position(), start);
  // The shark swims into the lair and out again at once, 40 units away.
  p.transform().setPosition(lair);
  // These two frames and the 2.3 s below make about 2.37 s at 30 frames a second, just short of
  // the 2.5 s wait. The later 0.4 s takes it to about 2.77 s, past the wait.
  Step(2);
  p.transform().setPosition(lair + Vector3(0, 30, 26));
  Advance(2.3f);
  EXPECT_FALSE(Hunt().canAttack);  // 2.5 s before it hunts
  EXPECT_EQ(Hunter().transform().position(), start);
  Advance(0.4f);
  EXPECT_TRUE(Hunt().canAttack);
  EXPECT_FLOAT_EQ(Hunt().MoveSpeed, Chaser::kHuntSpeed);
  // At most 120 frames, 4 s, so a hunter that misses fails the check below instead of looping for
  // ever.
  for (int i = 0; i < 120 && !p.isDead; ++i) Step();
  EXPECT_TRUE(p.isDead);
  // The strike lands from a distance, so the two need not touch; up to 10.5 units may lie between
  // them.
  EXPECT_LE((Hunter().transform().position() - p.transform().position()).magnitude(), 10.5f);
  EXPECT_FALSE(Hunt().canAttack);  // one strike
  Advance(1.5f);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().resultType, ResultType::Lose);
}

TEST_F(BreachSceneSharks, AHuntedSharkAlreadyCloserThanTheHuntersStrideIsCaughtToo) {
  BreachBuilder::Setup setup = Quiet();
  setup.sceneSharks = true;
  StartRound(setup);
  Touch();
  PlayerControllerFA& p = Player();
  // Starts the hunt directly, without a visit to the lair. The 2.6 s that follow outlast the same
  // 2.5 s wait.
  Hunt().Attck();
  Advance(2.6f);
  // Three units away: too close to swim at, not too close to bite.
  p.transform().setPosition(Hunter().transform().position() + Vector3(0, 3, 0));
  Step(2);
  EXPECT_TRUE(p.isDead);
}

TEST_F(BreachSceneSharks, TheHunterRestsOnceTheRoundIsOver) {
  BreachBuilder::Setup setup = Quiet();
  setup.sceneSharks = true;
  // The round ends at 2 s, while the hunter is still in its 2.5 s wait. The 3 s played below pass
  // both moments, so a wait that still turned into a chase after the end would show.
  setup.gameDuration = 2;
  StartRound(setup);
  Touch();
  Hunt().Attck();
  Advance(3.0f);
  ASSERT_TRUE(Manager().isGameOver);
  // Taken after the end and compared exactly a second later, so even a small drift fails.
  const Vector3 at = Hunter().transform().position();
  Advance(1.0f);
  EXPECT_EQ(Hunter().transform().position(), at);
  EXPECT_FALSE(Player().isDead);
}

TEST_F(BreachSceneSharks, TheCruiserSwimsItsLegThereAndBackAndSwallowsFishOnTheWay) {
  BreachBuilder::Setup setup = Quiet();
  setup.sceneSharks = true;
  StartRound(setup);
  GameObject& cruiser = *GameObject::Find("Cruiser");
  const auto& leg = *cruiser.GetComponent<SharkMoveFA>();
  const Vector3 from = leg.initialPos;
  EXPECT_NEAR((leg.TarpgetPos - from).z, -leg.moveUnit, 0.01f);  // out along its facing (-z)
  EXPECT_NEAR((leg.TarpgetPos - from).y, leg.Yval, 0.01f);
  // The closest it comes to a point over a stretch of the cruise.
  const auto closest = [&](Vector3 to, float seconds) {
    // Keeps the minimum over the whole stretch, because the frame in which the cruiser turns need
    // not be the last one stepped.
    float best = 1e9f;
    for (int i = 0; i < static_cast<int>(seconds / breachtest::kFrame); ++i) {
      Step();
      best = std::min(best, (cruiser.transform().position() - to).magnitude());
    }
    return best;
  };
  // Each call plays the scene on from where the last one stopped, so the order is the route
  // itself: first the far end, then home. Swapped, the first call would measure the start while
  // the cruiser is still there.
  EXPECT_LT(closest(leg.TarpgetPos, leg.time), 0.1f);
  EXPECT_LT(closest(from, leg.time), 0.1f);
  EXPECT_GT(cruiser.transform().forward().z, 0.99f);  // turned round for the way back
  // A fish in its way is gone, and the player's score is untouched.
  GameObject& fish = BreachBuilder::MakeFish(nullptr);
  // One unit ahead in the cruiser's own space, so the fish is in front of it whichever way it
  // faces.
  fish.transform().setPosition(cruiser.transform().TransformPoint({0, 0, 1}));
  // The handle is taken while the fish lives. Once the fish is destroyed the reference dangles,
  // but the handle can still be asked and gives null.
  const auto fishHandle = fish.handle<GameObject>();
  Step(2);
  EXPECT_FALSE(fishHandle.get());
  EXPECT_EQ(Player().FoodCount, 0);
}

TEST_F(BreachSceneSharks, ASceneSharkDiesOnceAndStopsMeetingAnything) {
  BreachBuilder::Setup setup = Quiet();
  setup.sceneSharks = true;
  StartRound(setup);
  GameObject& cruiser = *GameObject::Find("Cruiser");
  auto& shark = *cruiser.GetComponent<BotShark>();
  shark.Die();
  // The second call must leave the first one's result as it is; everything below is checked after
  // both.
  shark.Die();
  EXPECT_TRUE(cruiser.GetComponent<SharkMoveFA>()->isDead);
  for (auto* c : cruiser.GetComponentsInChildren<engine::Collider>(true))
    EXPECT_FALSE(c->enabled());
  Advance(0.5f);
  // The body has rolled belly up. The absolute value accepts the half turn as either 180 or -180.
  EXPECT_NEAR(std::abs(cruiser.transform().localEulerAngles().z), 180, 1);
}

TEST(BreachMarker, AMarkerStaysInItsAreaAndPinsATargetBehindToTheOtherSide) {
  // With a marker of half size 60 by 26, its middle may lie from 60 to 1080 - 60 = 1020 across,
  // and from 300 + 26 = 326 to 300 + 1000 - 26 = 1274 up. These are the edges in the table.
  const engine::Rect area{0, 300, 1080, 1000};
  const engine::Vector2 half{60, 26};
  struct Case {
    const char* name;
    Vector3 seen;
    bool behind;
    engine::Vector2 at;
  } cases[] = {
      {"on screen", {500, 800, 20}, false, {500, 800}},
      {"off to the left and up", {-300, 2000, 20}, false, {60, 1274}},
      {"off to the right and down", {1500, 100, 20}, false, {1020, 326}},
      {"behind, seen left of the middle", {200, 800, -20}, true, {1020, 800}},
      {"behind, seen right of the middle", {900, 800, -20}, true, {60, 800}},
  };
  for (const auto& c : cases) {
    // A target behind goes to the edge opposite to where it is seen: 200 lies left of the middle
    // at 540, so x becomes 1020, while 900 becomes 60. The height of 800 is within the area and
    // stays.
    const engine::Vector2 p = MissionWaypoints::Place(c.seen, c.behind, half, area);
    EXPECT_FLOAT_EQ(p.x, c.at.x) << c.name;
    EXPECT_FLOAT_EQ(p.y, c.at.y) << c.name;
  }
}

TEST_F(BreachSceneSharks, EachBotHasAMarkerWithItsDistanceThatGoesWithItsDeath) {
  BreachBuilder::Setup setup = Quiet();
  setup.botAmount = 2;
  StartRound(setup);
  auto& spawner = *GameObject::Find("BotSpawner")->GetComponent<BotSpawner>();
  ASSERT_EQ(spawner.bots().size(), 2u);
  GameObject& bot = *spawner.bots()[0].get();
  auto* bar = bot.GetComponentInChildren<QF_BotHealthBar>(true);
  GameObject* marker = bar->indicator.get();
  ASSERT_NE(marker, nullptr);
  // Lets the marker write its text for the present positions. The distance is read straight
  // afterwards, with no frame between, so both come from the same places.
  Step();
  // The cast cuts the fraction off, so 37.9 units must read "37m", not "38m".
  const int metres =
      static_cast<int>((Player().transform().position() - bot.transform().position()).magnitude());
  EXPECT_EQ(marker->transform().Find("meter")->gameObject().GetComponent<engine::Text>()->text(),
            std::to_string(metres) + "m");
  EXPECT_TRUE(marker->activeSelf());
  // No frame is stepped after the blow, so the marker has to go within this very call.
  bar->TakeDamage(200, nullptr);
  EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST(BreachWaypoints, AWaypointsNumberComesFromItsNameAfterTheTag) {
  // -1 stands for no number: nothing after the dash, a letter after the digits, another tag, or no
  // dash at all.
  const struct {
    const char* name;
    int n;
  } cases[] = {{"Reef-0", 0},   {"Reef-12", 12}, {"Reef-", -1},
               {"Reef-2a", -1}, {"Rock-1", -1},  {"Reef", -1}};
  for (const auto& c : cases) EXPECT_EQ(WpPatrol::NumberOf(c.name, "Reef"), c.n) << c.name;
}

TEST_F(BreachSceneSharks, AGoldenFishSwimsTheReefRoundAndTheSharksMouthSwallowsIt) {
  StartRound(Quiet());
  BreachBuilder::MakeReefRound(nullptr, 1);
  GameObject& gold = *GameObject::Find("GoldFish");
  auto& patrol = *gold.GetComponent<WpPatrol>();
  Advance(2.1f);
  ASSERT_TRUE(patrol.StartingPoint);
  // The fish may join the round at any waypoint, so the checks work from the number found here.
  const int first = patrol.CurrentWpNumber;
  EXPECT_EQ(patrol.StartingPoint->name(), "Reef-" + std::to_string(first));
  // The round goes on from number to number, back to 0 after the last.
  std::vector<int> seen{first};
  // Up to 1800 frames, a minute, to collect eight numbers. Eight are more than one lap of six, so
  // the step from 5 to 0 must be among them: from 3 it goes 3, 4, 5, 0, 1, 2, 3, 4.
  for (int i = 0; i < 30 * 60 && seen.size() < 8; ++i) {
    Step();
    if (patrol.CurrentWpNumber != seen.back()) seen.push_back(patrol.CurrentWpNumber);
  }
  // An assertion on the length, as a fish that stalled would leave a short list and the loop below
  // would pass on it.
  ASSERT_GE(seen.size(), 8u);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 6);
  Touch();
  const auto goldHandle = gold.handle<GameObject>();
  // The shark stands 2.4 units short of the fish along z, and the zero rotation below turns it to
  // +z, so its mouth is what meets the fish.
  Player().transform().setPosition(gold.transform().position() - Vector3(0, 0, 2.4f));
  Player().transform().setEulerAngles({});
  Step(2);
  EXPECT_FALSE(goldHandle.get());
  EXPECT_EQ(Player().count, 0);  // no points
}

}  // namespace
}  // namespace Reefgulp

namespace Reefgulp {
namespace {

TEST_F(BreachSceneSharks, ThePointerShowsTheNearestHeartInReachAndForgetsAReachedOne) {
  BreachBuilder::Setup setup = Quiet();
  setup.healthPickUps = 2;  // at (0, -30, -100) and (0, -30, 100)
  StartRound(setup);
  auto& pointer = *GameObject::Find("Player/HeartPointer")->GetComponent<DistanceCompare>();
  ASSERT_EQ(pointer.CloseTarget.size(), 2u);
  GameObject* arrow = pointer.s.get();
  Step();
  EXPECT_FALSE(arrow->activeSelf());  // both 80 and more away
  // A farther goal last in the list: the pointer still takes the nearest.
  GameObject& farther = GameObject::Create("Goal");
  farther.setTag("Finrise");
  farther.transform().setPosition({0, -30 + 3.2f, 15});
  pointer.CloseTarget.push_back(farther.handle<GameObject>());
  // From z = 60 the heart at 100 is 40 away and the added goal at 15 is 45 away. Both are near, so
  // a search that kept the last match instead of the nearest would choose the goal.
  Player().transform().setPosition({0, -30, 60});
  Step();
  ASSERT_TRUE(arrow->activeSelf());
  EXPECT_NE(pointer.closestTarget.get(), &farther);
  EXPECT_NEAR(pointer.closestDistance, 40 - 0.0f, 3.5f);  // the one at +100, from the pointer
  EXPECT_GT(pointer.transform().forward().z, 0.9f);       // pointing along +z
  // From -55 the heart at -100 is 45 away, the goal at 15 is 70 and the other heart 155, so the
  // pointer must swing round to -z.
  Player().transform().setPosition({0, -30, -55});
  Step();
  EXPECT_LT(pointer.transform().forward().z, -0.9f);  // now the other one
  Player().transform().setPosition({0, -33, -100});
  Step(2);
  EXPECT_EQ(pointer.CloseTarget.size(), 2u);  // the heart reached is gone from the list
  // The goal's handle is not taken out of CloseTarget here, so the pointer also has to cope with
  // an entry whose object is gone.
  engine::GameObject::Destroy(farther);
  // The reached heart's place is just 30 away and the remaining heart 170, so the arrow stays off
  // only if the reached one has been dropped.
  Player().transform().setPosition({0, -30, -70});
  Step();
  EXPECT_FALSE(arrow->activeSelf());  // the reached heart is not pointed at again
}

}  // namespace
}  // namespace Reefgulp
