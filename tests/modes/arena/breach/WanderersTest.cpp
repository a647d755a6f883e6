// The small movers of the Breach scenes: the wandering fish, the bay's boat, the buoys, the
// holstered gun and the bots watching fish pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/QF_BotSpawner.h"
#include "src/modes/arena/breach/survival/SurvivalBuilder.h"
#include "src/modes/arena/breach/wanderers/MovementController.h"
#include "src/modes/arena/breach/wanderers/NPC.h"
#include "src/modes/arena/breach/wanderers/NPCMovement.h"
#include "src/modes/arena/breach/wanderers/WaterBob.h"
#include "src/modes/arena/breach/wanderers/WeaponToggler.h"
#include "src/modes/arena/shared/BotShark.h"
#include "tests/modes/arena/breach/BreachRun.h"

namespace Reefgulp {
namespace {

using breachtest::BreachRun;
using engine::GameObject;
using engine::Vector3;

// Lets the small movers run for many frames and keeps the extremes of their paths, which are then
// held against the limits set on each component. StartEmpty loads a scene whose builder adds no
// objects; each case creates its mover there and sets the fields before the next step. The last
// case needs the officer and a bot, so it builds the survival scene and starts its round instead.
// Loops are counted in frames at 30 a second.
class BreachWanderers : public BreachRun {
 protected:
  void StartEmpty() {
    StartProcess();
    engine::Process::Current().scenes().Register(
        "WanderTest", 94, [](engine::Scene& scene) { engine::Scene::BuildScope building(scene); });
    engine::Process::Current().scenes().LoadSceneNow("WanderTest");
    Step();
  }
};

TEST_F(BreachWanderers, ARoamerStaysInThePlaneOfTheViewAndUnderItsBand) {
  StartEmpty();
  GameObject& roamer = GameObject::Create("Roamer");
  auto& move = roamer.AddComponent<NPCMovement>();
  // A fixed seed makes the roaming the same on every run, so the distances below do not change by
  // chance.
  move.seed = 3;
  Step();
  EXPECT_GE(move.movementSpeed, 4);
  EXPECT_LE(move.movementSpeed, 6);
  float highest = -1e9f, widest = 0, farthest = 0;
  // 1800 frames, a minute of roaming, enough for several destinations to be checked.
  for (int i = 0; i < 60 * 30; ++i) {
    Step();
    const Vector3 p = roamer.transform().position();
    widest = std::max(widest, std::abs(p.x));
    highest = std::max(highest, p.y);
    farthest = std::max(farthest, std::abs(p.z));
    EXPECT_LE(std::abs(move.destination.y), move.yClampValue);
    EXPECT_EQ(move.destination.x, 0);
  }
  // Compared exactly: x must not move at all, since the roamer belongs in the plane x = 0.
  EXPECT_EQ(widest, 0);
  EXPECT_LT(highest, move.yClampValue + 1);
  EXPECT_GT(farthest, 20);  // it does roam
}

TEST_F(BreachWanderers, AWanderingFishKeepsToItsSphereOrIsOffWhenNotWanted) {
  StartEmpty();
  GameObject& fish = GameObject::Create("Wanderer");
  auto& npc = fish.AddComponent<Maulfin2::NPC>();
  // The origin is about 22.4 units from this centre, beyond the 14 allowed below, so a fish left
  // there instead of being brought into its sphere would fail.
  npc.centre = {-20, 0, 10};
  npc.radius = 12;
  GameObject& off = GameObject::Create("Off");
  off.AddComponent<Maulfin2::NPC>().isSmallFishEnabled = false;
  Step();
  // An unwanted fish is switched off, not destroyed, so the reference can still be read here.
  EXPECT_FALSE(off.activeSelf());
  float farthest = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    Step();
    farthest = std::max(farthest, (fish.transform().position() - npc.centre).magnitude());
  }
  EXPECT_LT(farthest, npc.radius + 2);  // turning at 50 degrees a second may overshoot a little
}

TEST_F(BreachWanderers, TheBoatTurnsBackAtBothEndsOfItsRoute) {
  StartEmpty();
  GameObject& boat = GameObject::Create("Boat");
  auto& mover = boat.AddComponent<MovementController>();
  // The route runs from -20 to 20 about the start. From the middle the boat reaches an end after 2
  // s and then every 4 s, so 20 s bring it to both ends more than once.
  mover.destination = 20;
  mover.speed = 10;
  float lowest = 0, highest = 0;
  for (int i = 0; i < 30 * 20; ++i) {
    Step();
    lowest = std::min(lowest, boat.transform().position().z);
    highest = std::max(highest, boat.transform().position().z);
  }
  // Twenty seconds at 10 a second: five crossings, never more than a step past an end.
  EXPECT_NEAR(highest, 20, 0.5f);
  EXPECT_NEAR(lowest, -20, 0.5f);
  // The product is positive when facing and travel have the same sign, so the check holds
  // whichever way the boat is going when the loop stops.
  EXPECT_GT(boat.transform().forward().z * mover.direction.z, 0);  // it faces its way
}

TEST_F(BreachWanderers, ABuoyBobsByItsHeightAboutWhereItFloats) {
  StartEmpty();
  GameObject& buoy = GameObject::Create("Buoy");
  // Placed before the bob is added, because the buoy has to float about this height of 30.
  buoy.transform().setPosition({0, 30, 12});
  auto& bob = buoy.AddComponent<WaterBob>();
  bob.height = 0.5f;
  bob.period = 3;
  float low = 1e9f, high = -1e9f;
  // 90 frames are 3 s, one full period, so the crest and the trough both fall within the loop
  // wherever in the wave the buoy starts.
  for (int i = 0; i < 90; ++i) {
    Step();
    low = std::min(low, buoy.transform().position().y);
    high = std::max(high, buoy.transform().position().y);
  }
  EXPECT_NEAR(high, 30.5f, 0.05f);
  EXPECT_NEAR(low, 29.5f, 0.05f);
  EXPECT_GE(bob.offset, -1);
  EXPECT_LE(bob.offset, 1);
}

TEST_F(BreachWanderers, TheOfficersGunIsHolsteredAndABotWatchesAFishGoBy) {
  StartProcess();
  engine::Process::Current().scenes().Register("SurvivalTest", 95, [](engine::Scene& scene) {
    // Unlike Empty() in the survival cases, this keeps the other defaults, and the officer comes
    // with them.
    Maulfin2::SurvivalBuilder::Setup setup;
    setup.botAmount = 1;
    setup.roamers = 0;
    setup.fishGroups = setup.hunter = false;
    Maulfin2::SurvivalBuilder::Build(scene, setup);
  });
  engine::Process::Current().scenes().LoadSceneNow("SurvivalTest");
  Step();
  Maulfin2::GameManager::Instance()->TapToPlay();
  Step();
  GameObject* officer = GameObject::Find("smallFish/Officer");
  ASSERT_NE(officer, nullptr);
  EXPECT_FALSE(officer->transform().Find("Weapon")->gameObject().activeSelf());
  Touch();
  auto* spawner = GameObject::Find("QF_BotSpawner")->GetComponent<Maulfin2::QF_BotSpawner>();
  ASSERT_EQ(spawner->bots().size(), 1u);
  GameObject& bot = *spawner->bots()[0].get();
  auto* watcher = bot.GetComponent<Tidebrawl::BotShark>();
  ASSERT_NE(watcher, nullptr);
  GameObject& fish = GameObject::Create("Roamer");
  fish.setTag("Fish");
  auto& c = fish.AddComponent<engine::SphereCollider>();
  c.setRadius(1);
  c.setIsTrigger(true);
  auto& rb = fish.AddComponent<engine::Rigidbody>();
  // Kinematic, so that the physics does not carry the fish away from the bot before the two meet.
  rb.setIsKinematic(true);
  fish.transform().setPosition(bot.transform().position());
  Step(2);
  ASSERT_TRUE(watcher->botSharkAnim);
  EXPECT_TRUE(watcher->botSharkAnim->GetBool("isEating"));
  // The fish is not taken away by the case, yet the eating must be over by now: it is a short
  // snap, not a state that lasts as long as the fish is near.
  Advance(0.6f);
  EXPECT_FALSE(watcher->botSharkAnim->GetBool("isEating"));
}

}  // namespace
}  // namespace Reefgulp
