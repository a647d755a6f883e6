// The crowd runner's rules in the installed game's "Tallyhorde" scene, on a road that holds only
// what each test places on it: gates, fights one for one, spikes and steering.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/tallyhorde/CrowdFigures.h"
#include "src/modes/runner/tallyhorde/GateManager.h"
#include "src/modes/runner/tallyhorde/TallyhordController.h"
#include "src/modes/runner/tallyhorde/enemyManager.h"
#include "src/modes/runner/tallyhorde/stickManManager.h"
#include "tests/modes/runner/tallyhorde/TallyRun.h"

namespace tallytest {
namespace {

using Gate = TallyhordeLevels::Gate;

// Each test finds the road cleared and the run not yet started. A test sets the crowd's size,
// places its obstacles on the track and then calls StartRun or drives the component directly.
class CrowdRules : public TallyRun {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the game that LoadEmptyRoad loads the scene
    // into.
    TallyRun::SetUp();
    LoadEmptyRoad();
  }
  // Steers the crowd onto the left gates.
  static void KeepLeft() {
    engine::Transform& crowd = Crowd().transform();
    crowd.setLocalPosition({-TallyhordeScene::kGateX, 0, 0});
  }
  // True as soon as the group is switched off or the level ends, so a lost fight passes too. A
  // caller that expects a win has to check levelOver afterwards.
  bool GroupGone(engine::GameObject& group) {
    return RunUntil([&] { return !group.activeSelf() || Hub().levelOver(); }, 30);
  }
};

// One crowd size meeting one gate. The gate holds its number and whether it multiplies;
// expectLabel is the text on the gate and also names the case in a failure.
struct GateCase {
  int members;
  Gate gate;
  int expectMembers;
  const char* expectLabel;
};

TEST_F(CrowdRules, AGateMultipliesOrAddsToTheCrowdAndClosesItsPair) {
  const GateCase cases[] = {
      {4, {3, true}, 12, "X3"},  // 4 times 3
      {4, {5, false}, 10, "6"},  // an odd adding gate adds the next even number
      {4, {4, false}, 8, "4"},
      {4, {1, true}, 4, "X1"},  // no member more; the banner and formation still follow
      {200, {3, true}, PlayerManager::kMaxMembers, "X3"},  // the crowd stops growing at the cap
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.expectLabel);
    // A fresh scene for each case, or the pair already taken and the crowd already grown would
    // carry over into the next one.
    LoadEmptyRoad();
    GrowTo(c.members);
    KeepLeft();
    // The gate under test is the pair's first child, on the left where the crowd is kept; the
    // right one would add 2.
    engine::GameObject& pair = TallyhordeScene::GatePair(Track(), 3, c.gate, {2, false});
    game().Step();
    EXPECT_EQ(
        pair.transform().GetChild(0)->gameObject().GetComponent<GateManager>()->GateNo->text(),
        c.expectLabel);
    StartRun();
    // The gate that is taken leaves the pair, so fewer than two children marks the moment, and
    // child 0 is from then on the gate that was passed by.
    ASSERT_TRUE(RunUntil([&] { return pair.transform().childCount() < 2; }, 3));
    game().Step();
    EXPECT_EQ(Crowd().MemberCount(), c.expectMembers);
    EXPECT_EQ(Banner(), std::to_string(c.expectMembers));
    // The other gate of the pair can no longer be taken, wherever the crowd goes now.
    auto* other = pair.transform().GetChild(0)->gameObject().GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(other->enabled());
    // Over on the right side a gate still open would add its 2, taking the first case from 12 to
    // 14.
    Crowd().transform().setLocalPosition({TallyhordeScene::kGateX, 0, 0});
    game().Advance(1.0f);
    EXPECT_EQ(Crowd().MemberCount(), c.expectMembers);
  }
}

// Fighters fall in pairs: 4 members take 4 of the 10 enemies with them, which gives 4 points and
// leaves 6 standing. Losing the last member ends the level.
TEST_F(CrowdRules, AGroupOfTenBeatsACrowdOfFourAndTheLevelFails) {
  GrowTo(4);
  engine::GameObject& group = TallyhordeScene::EnemyGroup(Track(), 3, 10, false);
  StartRun();
  ASSERT_TRUE(RunUntil([] { return Hub().levelOver(); }, 30));
  // levelOver alone does not tell a win from a loss, hence this second check.
  EXPECT_TRUE(Hub().levelFailed());
  EXPECT_EQ(Points(), 4) << "four enemies died with the four members";
  EXPECT_FALSE(Crowd().gameObject().activeSelf());
  EXPECT_EQ(
      group.transform().GetChild(1)->gameObject().GetComponent<enemyManager>()->FightersLeft(), 6);
  EXPECT_TRUE(game().Has("TallyEndCanvas/FailPanel/btnRetry"));
  EXPECT_FALSE(Panel().gameObject().activeSelf());
}

// The fight costs one member for each enemy: 12 less 3 leaves 9, and the 3 dead enemies give 3
// points.
TEST_F(CrowdRules, TwelveBeatThreeNineSurviveAndScoreThreePoints) {
  GrowTo(12);
  engine::GameObject& group = TallyhordeScene::EnemyGroup(Track(), 3, 3, false);
  StartRun();
  // Stopping at the start of the attack lets the banner and the fight speed be read before the
  // fight is over.
  ASSERT_TRUE(RunUntil([] { return Crowd().attack; }, 3));
  EXPECT_EQ(Banner(), "9") << "the banner shows the count expected after the fight at once";
  EXPECT_FLOAT_EQ(Crowd().roadSpeed, PlayerManager::kFightSpeed);
  ASSERT_TRUE(GroupGone(group));
  // GroupGone also returns true when the level ends, so this rules out a lost fight.
  EXPECT_FALSE(Hub().levelOver());
  EXPECT_EQ(Crowd().MemberCount(), 9);
  EXPECT_EQ(Points(), 3);
  EXPECT_EQ(CrowdPoints::Instance()->PointText->text(), "3");
  EXPECT_FLOAT_EQ(Crowd().roadSpeed, PlayerManager::kAfterFightSpeed);
}

TEST_F(CrowdRules, TheGroupsCountFallsByOneAFrameWhateverTheContacts) {
  // Thirty against twenty, so the crowd cannot run out while the count is being watched.
  GrowTo(30);
  engine::GameObject& group = TallyhordeScene::EnemyGroup(Track(), 3, 20, false);
  auto& enemies = *group.transform().GetChild(1)->gameObject().GetComponent<enemyManager>();
  StartRun();
  ASSERT_TRUE(RunUntil([] { return Crowd().counting(); }, 3));
  game().Step();  // the first step reads the counts
  const int first = std::stoi(enemies.CounterTxt->text());
  game().Step(3);
  // Measured from the first reading and not from 20, so the step at which counting began does not
  // matter. A first reading of 20 would have to be 17 three steps later.
  EXPECT_EQ(std::stoi(enemies.CounterTxt->text()), first - 3);
}

// Two members meeting one enemy member in the same step: one of them dies with it, for one point.
TEST_F(CrowdRules, AnEnemyMemberIsTakenByOneMemberOnly) {
  GrowTo(2);
  engine::GameObject& red = CrowdFigures::EnemyMember(Track());
  game().Step();
  auto& redCollider = *red.GetComponent<engine::SphereCollider>();
  // The members are collected before any contact, which fixes who is first and second while the
  // crowd shrinks.
  std::vector<stickManManager*> members;
  for (engine::Transform* m : Crowd().Members())
    members.push_back(m->gameObject().GetComponent<stickManManager>());
  ASSERT_EQ(members.size(), 2u);
  // The contacts are delivered by hand, since physics would not promise two in one step. The first
  // call uses up the enemy; the second must find it taken and change nothing.
  for (stickManManager* m : members) m->OnTriggerEnter(redCollider);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(members[0]->gone());
  EXPECT_FALSE(members[1]->gone());
  // A member is marked gone at once, but the crowd's count is read after a further step.
  game().Step();
  EXPECT_EQ(Crowd().MemberCount(), 1);
}

// The box covers part of the road's width, so how many die depends on the formation. The test
// therefore asks for some dead and some left, not for an exact number.
TEST_F(CrowdRules, MembersOnASpikeDieAndTheBannerCatchesUpAfterTheRegroup) {
  GrowTo(20);
  engine::GameObject& spike = engine::GameObject::Create("Spikes", &Track());
  spike.transform().setLocalPosition({0, 0, 3});
  spike.setTag("Spike");
  auto& box = spike.AddComponent<engine::BoxCollider>();
  box.setSize({0.8f, 0.8f, 0.3f});
  // As a trigger the box reports contact without pushing the members aside.
  box.setIsTrigger(true);
  StartRun();
  ASSERT_TRUE(RunUntil([] { return Crowd().MemberCount() < 20; }, 3));
  EXPECT_EQ(Banner(), "20") << "the banner keeps its count until the crowd regroups";
  // The regroup delay plus a margin of 0.2 s, after which banner, dummy and the real count must
  // agree.
  game().Advance(PlayerManager::kRegroupSeconds + 0.2f);
  const int left = Crowd().MemberCount();
  EXPECT_LT(left, 20);
  EXPECT_GT(left, 0);
  EXPECT_EQ(Banner(), std::to_string(left));
  EXPECT_EQ(Crowd().dummy, left) << "later gates count from the members there are";
}

// One frame of dragging: dx in pixels, dt in seconds, the crowd's x before and after, and whether
// it turns by more than one degree.
struct SteerCase {
  float dx, dt, startX, expectX;
  bool leans;
};

TEST_F(CrowdRules, SteeringFollowsTheDragWithinTheRoad) {
  auto& steer = *engine::GameObject::Find("CrowdController")->GetComponent<TallyhordController>();
  const float width = 1080;
  // The step is 0.06 times the dragged share of the width, divided by the frame time. For 54
  // pixels that is 0.06 * 0.05 * 30 = 0.09; for -5000 it would be about -8.3, which the road's
  // edge cuts to -2.
  const SteerCase cases[] = {
      {54, 1.0f / 30, 0, 0.06f * 54 / width * 30, true},
      {2, 1.0f / 30, 0, 0.06f * 2 / width * 30, false},  // a small move steers without a lean
      {-5000, 1.0f / 30, 0, -2, true},                   // clamped to the road
      {54, 0, 0.5f, 0.5f, true},                         // a frame of no time moves nothing
      {0, 1.0f / 30, 0.5f, 0.5f, false},
  };
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(c.dx);
    // The controller keeps its own x beside the crowd's transform, so both are reset, and the
    // rotation too, or one case's position and lean would leak into the next.
    steer._positionX = c.startX;
    Crowd().transform().setLocalPosition({c.startX, 0, 0});
    Crowd().transform().setLocalRotation(engine::Quaternion::identity());
    steer.TouchMoved(c.dx, width, c.dt);
    game().Advance(0.2f);
    EXPECT_NEAR(Crowd().transform().localPosition().x, c.expectX, 1e-4f);
    const float yaw = Crowd().transform().localEulerAngles().y;
    // The remainder brings the yaw into -180 to 180, so a lean of 355 degrees counts as 5 to the
    // other side.
    EXPECT_EQ(std::abs(std::remainder(yaw, 360.0f)) > 1, c.leans) << yaw;
  }
}

}  // namespace
}  // namespace tallytest
