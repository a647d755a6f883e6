/*
 * Checks contact and ray tests between single shapes against values worked out by hand, and the
 * broad phase against a plain comparison of all pairs. The shape tests are tables: a loop runs
 * each row, compares hit or miss first, and then looks at normal, depth, distance or point. The
 * broad phase test moves a fixed random set of boxes over several steps and asks a long-lived and
 * a new SweepAndPrune for the same pairs. The expected pairs are built in sorted order, so the
 * results must match in order as well as in content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/Narrowphase.h"
#include "engine/physics/SweepAndPrune.h"

using namespace engine;
using narrowphase::Collide;

namespace {

// One row of the contact table. Rows that do not touch carry an empty normal and a depth of -1,
// which the loop never reaches.
struct PairCase {
  const char* name;
  Shape a;
  Shape b;
  bool touching;
  Vector3 normal;  // expected normal from a to b (checked when touching and non-zero)
  float depth;     // expected depth (checked when >= 0)
};

// Compares each axis on its own, so the tolerance bounds the error per component and not the
// length of the difference.
void ExpectNear(const Vector3& got, const Vector3& want, float tol, const char* what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

}  // namespace

TEST(NarrowphaseTest, ShapePairsTouchWithNormalFromFirstToSecondAndDepth) {
  Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
  // Depth is the overlap along the normal. Two unit spheres 1.5 apart give 1 + 1 - 1.5 = 0.5. A
  // sphere centred at 0.8 inside the box is 0.2 from the face at 1 and must also clear its radius:
  // 0.2 + 0.5 = 0.7. The stacked boxes overlap by 1.7 in x but 0.1 in y, so the smaller one gives
  // the normal. The flipped row swaps the two shapes and expects the opposite normal.
  std::vector<PairCase> cases = {
      {"sphere/sphere overlap",
       Shape::Sphere({0, 0, 0}, 1),
       Shape::Sphere({1.5f, 0, 0}, 1),
       true,
       {1, 0, 0},
       0.5f},
      {"sphere/sphere apart",
       Shape::Sphere({0, 0, 0}, 1),
       Shape::Sphere({2.01f, 0, 0}, 1),
       false,
       {},
       -1},
      {"sphere above box",
       Shape::Sphere({0, 1.4f, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       true,
       {0, -1, 0},
       0.1f},
      {"box below sphere (flipped)",
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       Shape::Sphere({0, 1.4f, 0}, 0.5f),
       true,
       {0, 1, 0},
       0.1f},
      {"sphere centre inside box leaves by nearest face",
       Shape::Sphere({0.8f, 0, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       true,
       {-1, 0, 0},
       0.7f},
      // A box turned 45 degrees reaches sqrt(2) along x: a sphere at 1.8 with radius 0.5 touches
      // it, although it would miss the unturned box.
      {"sphere near rotated box corner",
       Shape::Sphere({1.8f, 0, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {1, 1, 1}, yaw45),
       true,
       {-1, 0, 0},
       0.5f - (1.8f - 1.41421f)},
      {"sphere misses unturned box",
       Shape::Sphere({1.8f, 0, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       false,
       {},
       -1},
      {"sphere beside capsule",
       Shape::Sphere({1.2f, 0.5f, 0}, 0.5f),
       Shape::Capsule({0, -1, 0}, {0, 1, 0}, 1),
       true,
       {-1, 0, 0},
       0.3f},
      {"sphere past capsule cap",
       Shape::Sphere({0, 2.6f, 0}, 0.5f),
       Shape::Capsule({0, -1, 0}, {0, 1, 0}, 1),
       false,
       {},
       -1},
      {"crossed capsules",
       Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
       Shape::Capsule({0, 0.8f, -2}, {0, 0.8f, 2}, 0.5f),
       true,
       {0, 1, 0},
       0.2f},
      {"parallel capsules apart",
       Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
       Shape::Capsule({-2, 1.1f, 0}, {2, 1.1f, 0}, 0.5f),
       false,
       {},
       -1},
      {"stacked boxes",
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       Shape::Box({0.3f, 1.9f, 0}, {1, 1, 1}),
       true,
       {0, 1, 0},
       0.1f},
      {"rotated box corner into box",
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       Shape::Box({2.3f, 0, 0}, {1, 1, 1}, yaw45),
       true,
       {1, 0, 0},
       1 + 1.41421f - 2.3f},
      {"rotated box clear of box",
       Shape::Box({0, 0, 0}, {1, 1, 1}),
       Shape::Box({2.5f, 0, 0}, {1, 1, 1}, yaw45),
       false,
       {},
       -1},
      {"capsule lying on box",
       Shape::Capsule({-1, 1.3f, 0}, {1, 1.3f, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {2, 1, 2}),
       true,
       {0, -1, 0},
       0.2f},
      {"capsule end into box side",
       Shape::Capsule({2.4f, 0, 0}, {5, 0, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {2, 1, 2}),
       true,
       {-1, 0, 0},
       0.1f},
      {"capsule clear of box",
       Shape::Capsule({2.6f, 0, 0}, {5, 0, 0}, 0.5f),
       Shape::Box({0, 0, 0}, {2, 1, 2}),
       false,
       {},
       -1},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto contact = Collide(c.a, c.b);
    // ASSERT leaves the test at the first wrong answer, so the lines below never read an empty
    // contact.
    ASSERT_EQ(contact.has_value(), c.touching);
    if (!contact) continue;
    ExpectNear(contact->normal, c.normal, 1e-3f, "normal");
    if (c.depth >= 0) {
      EXPECT_NEAR(contact->depth, c.depth, 1e-3f);
    }
    // Moving b along the normal by the depth separates the pair (up to rounding).
    Shape moved = c.b;
    // The extra 1e-3 moves the shape clearly past mere touching, where rounding could give either
    // answer.
    Vector3 shift = contact->normal * (contact->depth + 1e-3f);
    // Capsules are placed by their end points and the other shapes by their centre. Shifting all
    // three fields moves any shape without asking for its type.
    moved.center += shift;
    moved.p0 += shift;
    moved.p1 += shift;
    EXPECT_FALSE(Collide(c.a, moved).has_value()) << "separating along the normal";
  }
}

TEST(NarrowphaseTest, RaysEnterShapesFromOutsideOnly) {
  Vector3 dir{1, 0, 0};
  struct RayCase {
    const char* name;
    Shape shape;
    Vector3 origin;
    bool hit;
    float distance;
    Vector3 normal;
  };
  // The turned box has its corner at x = 5 - 1.41421. At z 0.2 the slanted face lies 0.2 further
  // back, so the ray meets it at about 3.786. A ray along a capsule meets the round cap, at 4 -
  // 0.5 = 3.5. Rays that start inside a shape report no hit, not a hit at distance 0.
  std::vector<RayCase> cases = {
      {"sphere", Shape::Sphere({5, 0, 0}, 1), {0, 0, 0}, true, 4, {-1, 0, 0}},
      {"sphere beside the ray", Shape::Sphere({5, 1.2f, 0}, 1), {0, 0, 0}, false, 0, {}},
      {"box", Shape::Box({5, 0, 0}, {1, 1, 1}), {0, 0.5f, 0}, true, 4, {-1, 0, 0}},
      {"rotated box face",
       Shape::Box({5, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
       {0, 0, 0.2f},
       true,
       5 - 1.41421f + 0.2f,
       {-0.7071f, 0, 0.7071f}},
      {"capsule side",
       Shape::Capsule({5, -1, 0}, {5, 1, 0}, 0.5f),
       {0, 0.5f, 0},
       true,
       4.5f,
       {-1, 0, 0}},
      {"capsule lying along the ray",
       Shape::Capsule({4, 0, 0}, {8, 0, 0}, 0.5f),
       {0, 0, 0},
       true,
       3.5f,
       {-1, 0, 0}},
      {"beyond max distance", Shape::Sphere({50, 0, 0}, 1), {0, 0, 0}, false, 0, {}},
      {"starting inside a sphere", Shape::Sphere({0, 0, 0}, 1), {0, 0, 0}, false, 0, {}},
      {"starting inside a box", Shape::Box({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, false, 0, {}},
      {"starting inside a capsule",
       Shape::Capsule({0, -1, 0}, {0, 1, 0}, 1),
       {0, 0, 0},
       false,
       0,
       {}},
      {"behind the origin", Shape::Sphere({-5, 0, 0}, 1), {0, 0, 0}, false, 0, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 20 is what makes the sphere at 50 a miss; its near side is 49 away.
    auto hit = narrowphase::Raycast(c.shape, c.origin, dir, 20.0f);
    ASSERT_EQ(hit.has_value(), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    ExpectNear(hit->normal, c.normal, 1e-3f, "normal");
    // The direction has unit length, so the distance times it gives the hit point.
    ExpectNear(hit->point, c.origin + dir * c.distance, 1e-3f, "point");
  }
}

TEST(SweepAndPruneTest, ReportsEachOverlappingPairOnceLikeBruteForceAcrossSteps) {
  // A fixed seed makes a failing step repeat from run to run.
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> pos(-30, 30), half(0.2f, 3.0f), move(-1.5f, 1.5f);
  std::vector<Aabb> boxes;
  for (int i = 0; i < 300; ++i) {
    // Heights are squeezed to -6 to 6, so the boxes lie in a flat layer and overlap more often.
    // The braces also fix the order in which the random numbers are drawn.
    Vector3 c{pos(rng), pos(rng) * 0.2f, pos(rng)};
    boxes.push_back(Aabb::Around(c, {half(rng), half(rng), half(rng)}));
  }
  // A floor and a wall that span the whole sweep axis, and a box with a NaN that meets nothing.
  boxes.push_back(Aabb::Around({0, -1, 0}, {40, 0.5f, 40}));
  boxes.push_back(Aabb::Around({10, 0, 0}, {0.5f, 10, 40}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Comparisons with NaN are false, which can upset a sort on x, so this box also checks that the
  // other pairs are still found around it.
  boxes.push_back(Aabb::Around({nan, 0, 0}, {1, 1, 1}));

  SweepAndPrune kept;  // carries its x order from step to step
  for (int step = 0; step < 6; ++step) {
    // Both the expected list and the inserts use this same rule. Boxes left out still move below,
    // so they come back at a new place.
    SCOPED_TRACE(step);
    // Items leave and come back (every third one is out on odd steps).
    auto present = [step](std::uint32_t i) { return step % 2 == 0 || i % 3 != 0; };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> expected;
    // With i below j and both counting up, the pairs come out sorted and without repeats, ready
    // for a direct comparison.
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
      for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
        if (present(i) && present(j) && boxes[i].Overlaps(boxes[j])) expected.emplace_back(i, j);

    SweepAndPrune fresh;
    // Empties the set for this step; the object itself lives on, and its result must still equal
    // that of the new one.
    kept.Clear();
    // Inserted in reverse on odd steps: the order of insertion does not matter.
    for (std::uint32_t k = 0; k < boxes.size(); ++k) {
      // With 303 boxes, an odd step starts at 302 and counts down to 0. The id passed to Insert
      // stays the box's index, so the expected pairs do not change.
      std::uint32_t i = step % 2 ? static_cast<std::uint32_t>(boxes.size()) - 1 - k : k;
      if (!present(i)) continue;
      kept.Insert(i, boxes[i]);
      fresh.Insert(i, boxes[i]);
    }
    EXPECT_EQ(kept.FindPairs(), expected) << "sorted (lower, higher), each pair once";
    EXPECT_EQ(fresh.FindPairs(), expected) << "no dependence on earlier steps";

    // Leaves the last three boxes, the floor, the wall and the NaN box, where they are. Writing i
    // + 3 avoids the wrap that an unsigned size minus 3 would give on a short list.
    for (std::size_t i = 0; i + 3 < boxes.size(); ++i) {
      Vector3 d{move(rng), 0, move(rng)};
      // Adding the same offset to both corners keeps the box's size. The offset has no y part, so
      // the layer stays flat.
      boxes[i] = {boxes[i].min + d, boxes[i].max + d};
    }
  }
}
