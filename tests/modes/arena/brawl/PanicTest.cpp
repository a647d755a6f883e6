// The beach's walking swimmers: the player's creature frightens them (the walk stops, they run off
// backwards at 20 units/s, turn round, show their fear icon and scream), nothing else does, and a
// run ends at the arena's bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/shared/BackNForth.h"
#include "src/modes/arena/shared/Panic.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::Vector3;

// The installed arena's walkers, by their fright.
std::vector<Panic*> Walkers() {
  std::vector<Panic*> out;
  // Without a "Beach" object the list stays empty instead of failing, so callers must check for
  // that or index with at(), which throws.
  if (GameObject* beach = GameObject::Find("Beach"))
    for (Panic* p : beach->GetComponentsInChildren<Panic>(true)) out.push_back(p);
  return out;
}

// The object is never placed: the tests hand its collider straight to OnTriggerEnter, so only the
// tag matters and no physical overlap is needed.
engine::Collider& Toucher(const std::string& tag) {
  GameObject& obj = GameObject::Create("Toucher");
  obj.setTag(tag);
  return obj.AddComponent<engine::SphereCollider>();
}

// Panic sits on a child of the object that walks, so position and heading are read from the
// parent. A Panic without a parent would be a null dereference here.
engine::Transform& WalkerOf(Panic& p) {
  return *p.transform().parent();
}

bool Screaming(Panic& p) {
  return p.gameObject().GetComponent<engine::AudioSource>()->enabled();
}

// Brings a half turn reported as -180 to 180, so both signs compare equal. Tiny negatives such as
// -0.01 stay as they are, otherwise they would become 359.99 and fail a check near 0.
float ChildYaw(Panic& p) {
  float y = p.child->transform().localEulerAngles().y;
  return y < -1 ? y + 360 : y;
}

TEST_F(ArenaRun, TheInstalledArenaHasWalkingSwimmersReadyToBeFrightened) {
  StartArena(Empty());
  const std::vector<Panic*> walkers = Walkers();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(walkers.empty());
  for (Panic* p : walkers) {
    engine::Transform& walker = WalkerOf(*p);
    EXPECT_NE(walker.gameObject().GetComponent<Reefgulp::BackNForth>(), nullptr);
    ASSERT_TRUE(p->child);
    EXPECT_EQ(p->child->transform().parent(), &walker);
    ASSERT_TRUE(p->fearEmo);
    EXPECT_FALSE(p->fearEmo->activeSelf());
    EXPECT_FALSE(Screaming(*p));
    auto* box = p->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FALSE(p->flee);
  }
}

TEST_F(ArenaRun, ThePlayersCreatureWalkingIntoASwimmerFrightensIt) {
  StartArena(Empty());
  Panic& p = *Walkers().at(1);
  Step(3);
  // This fright comes from a real overlap found while stepping, not from a direct OnTriggerEnter
  // call as in the other tests.
  PlacePlayer(WalkerOf(p).position(), {1, 0, 0});
  Step(2);
  EXPECT_TRUE(p.flee);
  EXPECT_EQ(WalkerOf(p).gameObject().GetComponent<Reefgulp::BackNForth>(), nullptr);
  for (Panic* other : Walkers())
    if (other != &p) {
      EXPECT_FALSE(other->flee);
    }
}

TEST_F(ArenaRun, AFrightenedSwimmerRunsBackAtTwentyTurnsAndFearsOnTime) {
  StartArena(Empty());
  Panic& p = *Walkers().at(0);
  Step(3);
  engine::Transform& walker = WalkerOf(p);
  // Taken before the fright, so the run is measured against the heading the swimmer had when
  // touched.
  const Vector3 back = -walker.forward();
  p.OnTriggerEnter(Toucher("PlayerShark"));
  EXPECT_TRUE(p.flee);
  Step();
  EXPECT_EQ(walker.gameObject().GetComponent<Reefgulp::BackNForth>(), nullptr);
  EXPECT_FALSE(p.gameObject().GetComponent<engine::BoxCollider>()->enabled());
  // Measured one frame after the touch, once the walk component is gone. At 30 frames a second the
  // next 9 frames last 0.3 s, and 0.3 * 20 gives the 6 units expected below.
  const Vector3 start = walker.position();
  Step(9);
  EXPECT_NEAR(Vector3::Distance(walker.position(), start + back * 6.0f), 0, 1e-3f);
  EXPECT_NEAR(ChildYaw(p), 180, 0.5f);  // turned round within 0.2 s
  EXPECT_FALSE(p.fearEmo->activeSelf());
  EXPECT_FALSE(Screaming(p));
  Step(9);  // 0.6 s: the fear icon and the scream
  EXPECT_TRUE(p.fearEmo->activeSelf());
  EXPECT_TRUE(Screaming(p));
  Step(21);  // 1.3 s
  EXPECT_TRUE(Screaming(p));
  Step(9);  // 1.6 s: the scream is over, the icon stays
  EXPECT_FALSE(Screaming(p));
  EXPECT_TRUE(p.fearEmo->activeSelf());
}

TEST_F(ArenaRun, TheModelTurnsRoundOnlyWhenTheSwimmerFacedAlongItsWalk) {
  struct Case {
    float yaw;
    float childYaw;
  };
  // Yaw 0 and 180 lie along the walk and give a turned model, while 90 lies across it and leaves
  // the child's local yaw at 0.
  for (const Case c : {Case{0, 180}, Case{180, 180}, Case{90, 0}}) {
    SCOPED_TRACE(c.yaw);
    StartArena(Empty());
    Panic& p = *Walkers().at(0);
    Step();
    // Set right before the touch with no frame between, so the walk cannot turn the swimmer again
    // first.
    WalkerOf(p).setEulerAngles({0, c.yaw, 0});
    p.OnTriggerEnter(Toucher("Player"));
    Step(10);
    EXPECT_NEAR(ChildYaw(p), c.childYaw, 0.5f);
    // Each case starts its own arena, so the running process is ended before the next one.
    engine::Process::End();
  }
}

TEST_F(ArenaRun, OnlyThePlayersCreatureFrightensASwimmer) {
  StartArena(Empty());
  Panic& p = *Walkers().at(0);
  Step();
  for (const char* tag : {"Bot", "BotShark", "NPC", "Wall", "Missile"})
    p.OnTriggerEnter(Toucher(tag));
  // One second is past the 0.6 s at which a fright would show its icon and scream, so a late
  // reaction would be caught too.
  Step(30);
  EXPECT_FALSE(p.flee);
  EXPECT_NE(WalkerOf(p).gameObject().GetComponent<Reefgulp::BackNForth>(), nullptr);
  EXPECT_TRUE(p.gameObject().GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(p.fearEmo->activeSelf());
  EXPECT_FALSE(Screaming(p));
}

TEST_F(ArenaRun, AFleeingSwimmerStopsAtTheArenasBound) {
  StartArena(Empty());
  for (Panic* p : Walkers()) p->OnTriggerEnter(Toucher("PlayerShark"));
  Step(270);  // 9 s: long enough to cross the arena
  for (Panic* p : Walkers()) {
    const Vector3 at = WalkerOf(*p).position();
    EXPECT_FALSE(p->flee);
    EXPECT_LE(std::abs(at.x), BrawlTuning::kWallInset);
    EXPECT_LE(std::abs(at.z), BrawlTuning::kWallInset);
    // The larger coordinate must equal the inset: the swimmer ran all the way to the bound and did
    // not merely stop somewhere inside it.
    EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.z)), BrawlTuning::kWallInset, 1e-3f);
  }
  // Another second of frames after the runs have ended, to see that the beach outlives them.
  Step(30);
  EXPECT_NE(GameObject::Find("Beach"), nullptr);
}

}  // namespace

}  // namespace Tidebrawl
