// The beach walker: 3 s legs between its start and its far point, 0.2 s turns between them, and a
// faster walk once the player's creature touched it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/SphereCollider.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/shared/BackNForth.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kA{-40, 0, 0};
constexpr Vector3 kB{-40, 0, -24};
constexpr float kStepLength = 24.0f / 90.0f;  // one frame of a leg at rate 1, 30 frames a second

Reefgulp::BackNForth& MakeWalker() {
  GameObject& walker = GameObject::Create("Walker");
  walker.transform().setPosition(kA);
  walker.transform().setEulerAngles({0, 180, 0});
  auto& walk = walker.AddComponent<Reefgulp::BackNForth>();
  walk.pointB = kB;
  return walk;
}

engine::Collider& Toucher(const std::string& tag) {
  GameObject& obj = GameObject::Create("Toucher");
  obj.setTag(tag);
  return obj.AddComponent<engine::SphereCollider>();
}

float Yaw(const Reefgulp::BackNForth& walk) {
  float y = walk.transform().eulerAngles().y;
  return y < -1 ? y + 360 : y;
}

TEST_F(ArenaRun, TheWalkerTakesThreeSecondsALegAndTurnsInAFifthOfASecond) {
  StartArena(Empty(), 3, 11, false);
  Reefgulp::BackNForth& walk = MakeWalker();
  auto at = [&walk](const Vector3& p) { return Vector3::Distance(walk.transform().position(), p); };
  // Its first frame starts it and takes that frame's step with the next one's: a leg is 90 steps.
  Step(44);
  EXPECT_NEAR(at((kA + kB) * 0.5f), 0, 0.01f);
  Step(45);  // 3 s
  EXPECT_NEAR(at(kB), 0, 1e-3f);
  EXPECT_NEAR(Yaw(walk), 180, 1e-3f);
  Step(7);  // the turn back to yaw 0 runs with the way back
  EXPECT_NEAR(Yaw(walk), 0, 0.5f);
  EXPECT_NEAR(at(kB), 7 * kStepLength, 0.01f);
  Step(83);  // 6 s: back at the start
  EXPECT_NEAR(at(kA), 0, 1e-3f);
  Step(7);
  EXPECT_NEAR(Yaw(walk), 180, 0.5f);
  EXPECT_NEAR(walk.pointA().z, kA.z, 1e-4f);
  Step(83);  // 9 s: and on to the far point again
  EXPECT_NEAR(at(kB), 0, 1e-3f);
}

TEST_F(ArenaRun, OnlyThePlayersTouchHurriesTheWalkerToARateFromOnePointTwoToTwo) {
  StartArena(Empty(), 3, 11, false);
  Reefgulp::BackNForth& walk = MakeWalker();
  Step();
  for (const char* tag : {"Bot", "NPC", "Wall"}) {
    walk.OnTriggerEnter(Toucher(tag));
    EXPECT_EQ(walk.increaseRate, 1.0f) << tag;
  }
  float low = 2, high = 1.2f;
  for (int i = 0; i < 40; ++i) {
    walk.OnTriggerEnter(Toucher(i % 2 ? "Player" : "PlayerShark"));
    EXPECT_GE(walk.increaseRate, 1.2f);
    EXPECT_LE(walk.increaseRate, 2.0f);
    low = std::min(low, walk.increaseRate);
    high = std::max(high, walk.increaseRate);
  }
  EXPECT_LT(low, high);  // a fresh draw each time
}

TEST_F(ArenaRun, AHurriedWalkerEndsItsLegInThreeSecondsOverItsRate) {
  StartArena(Empty(), 3, 11, false);
  Reefgulp::BackNForth& walk = MakeWalker();
  walk.OnTriggerEnter(Toucher("PlayerShark"));
  const float rate = walk.increaseRate;
  // 3 s / rate at 30 frames a second, the first frame taking two steps.
  const int frames = static_cast<int>(std::ceil(90.0f / rate)) - 1;
  Step(frames - 1);
  EXPECT_GT(Vector3::Distance(walk.transform().position(), kB), 1e-4f);
  Step();
  EXPECT_NEAR(Vector3::Distance(walk.transform().position(), kB), 0, 1e-3f);
}

}  // namespace

}  // namespace Tidebrawl
