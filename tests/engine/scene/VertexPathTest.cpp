/*
 * Samples a polyline path by distance travelled and checks points, headings and nearest distances
 * on one L-shaped path of length 20. The same path then goes to a creator object, whose registered
 * listener must hear of a replacement until it is removed by its id.
 */
#include <gtest/gtest.h>

#include "engine/scene/PathCreator.h"
#include "engine/scene/VertexPath.h"

namespace {

using engine::EndOfPathInstruction;
using engine::Vector3;
using engine::VertexPath;

// An L-shaped road: 10 units along +z, then 10 along +x.
VertexPath LRoad() {
  return VertexPath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
}

TEST(VertexPath, PointsAlongThePathByEndInstruction) {
  const VertexPath path = LRoad();
  EXPECT_FLOAT_EQ(path.length(), 20);
  // Past the end of the 20 units, Loop wraps 25 to 25 - 20 = 5, while Reverse walks back to 20 - 5
  // = 15, which is 5 units into the second leg.
  struct Case {
    float distance;
    EndOfPathInstruction end;
    Vector3 expected;
  } cases[] = {
      {5, EndOfPathInstruction::Stop, {0, 0, 5}},
      {15, EndOfPathInstruction::Stop, {5, 0, 10}},
      {35, EndOfPathInstruction::Stop, {10, 0, 10}},  // stays at the end
      {-3, EndOfPathInstruction::Stop, {0, 0, 0}},
      {25, EndOfPathInstruction::Loop, {0, 0, 5}},      // starts again
      {25, EndOfPathInstruction::Reverse, {5, 0, 10}},  // comes back
  };
  for (const Case& c : cases) {
    const Vector3 p = path.GetPointAtDistance(c.distance, c.end);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.distance;
    EXPECT_NEAR(p.z, c.expected.z, 1e-4) << c.distance;
  }
}

TEST(VertexPath, FacesTheWayOfTravelAndFindsTheNearestDistance) {
  const VertexPath path = LRoad();
  const Vector3 f1 = path.GetRotationAtDistance(5) * Vector3::forward();
  EXPECT_NEAR(f1.z, 1, 1e-4);
  const Vector3 f2 = path.GetRotationAtDistance(15) * Vector3::forward();
  EXPECT_NEAR(f2.x, 1, 1e-4);
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({3, 0, 4}), 4, 1e-4);
  // The nearest point is (7, 0, 10) on the second leg, so the distance is 10 + 7 = 17; the offsets
  // in y and z add nothing.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({7, 5, 13}), 17, 1e-4);
  // An empty path or a NaN distance gives the origin, never a crash.
  EXPECT_FLOAT_EQ(VertexPath().GetPointAtDistance(3).z, 0);
  EXPECT_FLOAT_EQ(path.GetPointAtDistance(std::nanf("")).z, 0);
}

TEST(PathCreator, TellsListenersWhenThePathIsReplaced) {
  engine::PathCreator creator;
  int told = 0;
  const int id = creator.AddPathUpdated([&] { ++told; });
  creator.SetPath(LRoad());
  EXPECT_EQ(told, 1);
  creator.RemovePathUpdated(id);
  creator.SetPath(VertexPath());
  EXPECT_EQ(told, 1);
}

}  // namespace
