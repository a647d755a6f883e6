// A track of straight pieces, measured along its length, and the behaviour that rides it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/SplineFollower.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::SplinePath;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(SplinePath, PointsAndHeadingsAlongTheLengthClampedAtTheEnds) {
  // Two pieces of 10 and 5, with a repeated point between them that has no length.
  const SplinePath path({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {5, 0, 10}});
  EXPECT_FLOAT_EQ(path.length(), 15.0f);
  ExpectNear(path.PointAt(-3), {0, 0, 0});
  ExpectNear(path.PointAt(4), {0, 0, 4});
  ExpectNear(path.PointAt(12), {2, 0, 10});
  ExpectNear(path.PointAt(99), {5, 0, 10});
  ExpectNear(path.DirectionAt(4), {0, 0, 1});
  ExpectNear(path.DirectionAt(10), {1, 0, 0});
  ExpectNear(path.DirectionAt(15), {1, 0, 0});
  ExpectNear(SplinePath().PointAt(3), {});
  ExpectNear(SplinePath({{1, 2, 3}}).DirectionAt(0), Vector3::forward());
}

class SplineFollowerTest : public CoreFixture {};

TEST_F(SplineFollowerTest, MovesAtItsSpeedStopsOnRequestAndTellsTheEndOnce) {
  engine::GameObject& car = engine::GameObject::Create("Car");
  auto& follower = car.AddComponent<engine::SplineFollower>();
  follower.spline = std::make_shared<SplinePath>(std::vector<Vector3>{{0, 0, 0}, {0, 0, 10}});
  follower.followSpeed = 4;
  int ends = 0;
  follower.onEndReached.push_back([&ends] { ++ends; });
  Frame(0.5f);  // the first frame starts it
  Frame(0.5f);
  const float at = follower.distance;
  EXPECT_GT(at, 0);
  EXPECT_FLOAT_EQ(std::fmod(at, 2.0f), 0.0f);  // 4 units a second in half-second frames
  EXPECT_NEAR(car.transform().position().z, at, 1e-4f);
  follower.Stop();
  Frame(0.5f);
  EXPECT_FLOAT_EQ(follower.distance, at);
  follower.follow = true;
  for (int i = 0; i < 10; ++i) Frame(0.5f);
  EXPECT_FLOAT_EQ(car.transform().position().z, 10.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(follower.follow);
}

}  // namespace
