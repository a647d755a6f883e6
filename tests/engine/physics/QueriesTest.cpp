/*
 * Places colliders at known coordinates and checks which ones rays, swept spheres and overlap
 * shapes report. The queries run straight after the scene is built or changed, with no physics
 * step between, so they must see the current transforms. The raycast test puts its decoys nearer
 * than the target and rules them out one by one through layer mask, trigger setting, distance
 * limit and active state. The last test covers the layer names and bit masks that such queries
 * filter by.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

class QueriesTest : public physicstest::PhysicsFixture {
 protected:
  // The box keeps its default size, one unit a side, so its near face on the x axis lies at pos.x
  // - 0.5.
  BoxCollider& BoxAt(const std::string& name, Vector3 pos, int layer) {
    GameObject& g = Make(name, pos);
    g.setLayer(layer);
    return g.AddComponent<BoxCollider>();
  }
};

TEST_F(QueriesTest, RaycastReturnsTheNearestColliderOfTheMaskedLayers) {
  BoxAt("IgnoreRaycast", {2, 0, 0}, Physics::IgnoreRaycastLayer);
  BoxAt("Layer8", {3, 0, 0}, 8);
  BoxAt("Trigger", {4, 0, 0}, 0).setIsTrigger(true);
  auto& target = BoxAt("Target", {6, 0, 0}, 0);
  BoxAt("Behind", {8, 0, 0}, 0);
  GameObject& scaled = Make("Scaled", {12, 0, 0});
  scaled.transform().setLocalScale({2, 2, 2});
  scaled.AddComponent<BoxCollider>();

  Vector3 origin{0, 0.25f, 0}, right{1, 0, 0};
  auto hit = Physics::Raycast(origin, right);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Layer8") << "default mask skips Ignore Raycast";

  // Bit 0 alone drops the box on layer 8 and Ignore drops the trigger, leaving Target first: its
  // face is at 6 - 0.5 = 5.5.
  hit = Physics::Raycast(origin, right, 100, 1u << 0, QueryTriggerInteraction::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &target);
  EXPECT_EQ(hit->transform, &target.transform());
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
  EXPECT_NEAR(hit->point.x, 5.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0.25f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  hit = Physics::Raycast(origin, right, 100, 1u << 0);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Trigger") << "queries hit triggers by default";
  // The limit of 5.4 ends 0.1 short of Target's face at 5.5.
  EXPECT_FALSE(Physics::Raycast(origin, right, 5.4f, 1u << 0, QueryTriggerInteraction::Ignore));

  target.gameObject().SetActive(false);
  hit = Physics::Raycast(origin, right, 100, 1u << 0, QueryTriggerInteraction::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Behind") << "inactive objects are not hit";

  // Moved transforms are seen at once, without waiting for a physics step; scale counts.
  target.gameObject().SetActive(true);
  // Off the ray but still active, so RaycastAll must leave it out because of its new place. The
  // scaled box is 2 wide, which puts its face at 12 - 1 = 11.
  target.transform().setPosition({0, 0, 30});
  auto all = Physics::RaycastAll(origin, right, 100, 1u << 0, QueryTriggerInteraction::Ignore);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "Behind");
  EXPECT_EQ(all[1].collider->gameObject().name(), "Scaled");
  EXPECT_NEAR(all[1].distance, 11.0f, 1e-4f);
}

TEST_F(QueriesTest, HitsReportTheAttachedRigidbodyAndOverlapSphereFindsShapes) {
  GameObject& body = Make("Body", {0, 0, 5});
  auto& rb = body.AddComponent<Rigidbody>();
  rb.setIsKinematic(true);
  // The head has a collider but no body of its own, so a hit names the head as collider and the
  // parent as rigidbody and transform.
  GameObject& head = Make("Head", {0, 0.5f, 5}, &body.transform());
  head.setTag("PlayerShark");
  head.AddComponent<SphereCollider>().setRadius(0.3f);
  auto& capsule = Make("Capsule", {3, 0, 0}).AddComponent<CapsuleCollider>();
  capsule.setDirection(0);  // lying along x: reaches from 2 to 4

  auto hit = Physics::Raycast({0, 0.5f, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().tag(), "PlayerShark");
  EXPECT_EQ(hit->rigidbody, &rb);
  EXPECT_EQ(hit->transform, &body.transform());

  // Reaches x 2.1, just past the capsule's end at 2, while the head is about 5 units away.
  auto near = Physics::OverlapSphere({1, 0, 0}, 1.1f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], &capsule);
  // The head's centre is about 3.04 away, outside the radius of 3, but its surface is at about
  // 2.74, so shapes count and not centres.
  auto wide = Physics::OverlapSphere({0, 0, 2}, 3.0f);
  EXPECT_EQ(wide.size(), 2u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());

  auto boxed = Physics::OverlapBox({3, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0));
  ASSERT_EQ(boxed.size(), 1u);
  EXPECT_EQ(boxed[0], &capsule);
  EXPECT_EQ(Physics::OverlapCapsule({0, 0.5f, 3}, {0, 0.5f, 6}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics::CheckSphere({0, 0.5f, 5}, 0.1f));

  // The path passes 1.2 - 0.5 = 0.7 above the head's centre, less than the two radii together, 0.5
  // + 0.3 = 0.8.
  auto cast = Physics::SphereCast({0, 1.2f, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(cast) << "a ray at y 1.2 passes over the head, a sphere of 0.5 does not";
  EXPECT_EQ(cast->collider->gameObject().name(), "Head");
}

TEST_F(QueriesTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  // Looked up before layer 9 gets the name, since an unknown name must give -1.
  EXPECT_EQ(LayerMask::NameToLayer("Dead"), -1);
  LayerMask::SetLayerName(9, "Dead");
  EXPECT_EQ(LayerMask::NameToLayer("Dead"), 9);
  EXPECT_EQ(LayerMask::LayerToName(9), "Dead");
  // The unknown name adds no bit: 1 + 512 = 513.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Dead", "Nope"}), (1u << 0) | (1u << 9));
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}
