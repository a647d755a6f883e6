#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/CollisionWorld.h"

using namespace engine;

namespace {

CollisionWorld::Proxy SphereAt(Vector3 c, float r, int layer = 0, bool isStatic = false) {
  CollisionWorld::Proxy p;
  p.shape = Shape::Sphere(c, r);
  p.layer = layer;
  p.isStatic = isStatic;
  return p;
}

}  // namespace

TEST(CollisionWorldTest, PairRulesFilterContacts) {
  CollisionWorld w;
  auto a = w.Add(SphereAt({0, 0, 0}, 1, 0));
  auto b = w.Add(SphereAt({1, 0, 0}, 1, 0));
  ASSERT_EQ(w.FindContacts().size(), 1u);
  EXPECT_EQ(w.FindContacts()[0].a, a);
  EXPECT_EQ(w.FindContacts()[0].b, b);

  // Ignored layers.
  auto p = w.Get(b);
  p.layer = 9;
  w.Update(b, p);
  w.IgnoreLayerCollision(0, 9);
  EXPECT_TRUE(w.GetIgnoreLayerCollision(9, 0));
  EXPECT_TRUE(w.FindContacts().empty());
  w.IgnoreLayerCollision(9, 0, false);
  EXPECT_EQ(w.FindContacts().size(), 1u);

  // One body's proxies never pair; neither do two static ones; nor a proxy that does not collide.
  auto pa = w.Get(a);
  pa.group = 5;
  p.group = 5;
  w.Update(a, pa);
  w.Update(b, p);
  EXPECT_TRUE(w.FindContacts().empty());
  pa.group = 0;
  p.group = 0;
  pa.isStatic = p.isStatic = true;
  w.Update(a, pa);
  w.Update(b, p);
  EXPECT_TRUE(w.FindContacts().empty());
  p.isStatic = false;
  p.collides = false;
  w.Update(b, p);
  EXPECT_TRUE(w.FindContacts().empty());

  // Removed ids are reused and the reused slot starts clean.
  w.Remove(a);
  EXPECT_FALSE(w.Contains(a));
  auto c = w.Add(SphereAt({-0.5f, 0, 0}, 1));
  EXPECT_EQ(c, a);
  p.collides = true;
  w.Update(b, p);
  EXPECT_EQ(w.FindContacts().size(), 1u);
}

TEST(CollisionWorldTest, QueriesHonourMaskTriggersAndDistanceOrder) {
  CollisionWorld w;
  auto nearOther = w.Add(SphereAt({3, 0, 0}, 0.5f, 4));  // nearest, but on layer 4
  auto trigger = w.Add(SphereAt({4, 0, 0}, 0.5f, 0));    // a trigger on layer 0
  auto target = w.Add(SphereAt({6, 0, 0}, 0.5f, 0));     // first solid on layer 0
  auto far = w.Add(SphereAt({9, 0, 0}, 0.5f, 0));
  auto tp = w.Get(trigger);
  tp.trigger = true;
  w.Update(trigger, tp);

  auto hit = w.Raycast({0, 0, 0}, {1, 0, 0}, 100, 1u << 0, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->id, target);
  EXPECT_NEAR(hit->hit.distance, 5.5f, 1e-4f);
  hit = w.Raycast({0, 0, 0}, {1, 0, 0}, 100, 1u << 0, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->id, trigger);
  hit = w.Raycast({0, 0, 0}, {2, 0, 0}, 100, 0xFFFFFFFFu, true);  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->id, nearOther);
  EXPECT_FALSE(w.Raycast({0, 0, 0}, {1, 0, 0}, 5.0f, 1u << 0, false)) << "target is 5.5 away";

  auto all = w.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, 0xFFFFFFFFu, true);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].id, nearOther);
  EXPECT_EQ(all[3].id, far);

  auto cast = w.SphereCast({0, 1.2f, 0}, 0.8f, {1, 0, 0}, 100, 1u << 0, false);
  ASSERT_TRUE(cast) << "a ray at y 1.2 misses, a sphere of 0.8 grazes";
  EXPECT_EQ(cast->id, target);

  auto inside = w.OverlapSphere({5, 0, 0}, 1.2f, 0xFFFFFFFFu, true);
  EXPECT_EQ(inside, (std::vector<CollisionWorld::ProxyId>{trigger, target}));
  EXPECT_EQ(w.OverlapSphere({5, 0, 0}, 1.2f, 0xFFFFFFFFu, false),
            (std::vector<CollisionWorld::ProxyId>{target}));
}

TEST(CollisionWorldTest, MovesWhileOutOfContactsAndShapeChangesTakeTheNewPlace) {
  // The broad phase keeps proxies between calls: a proxy moved while it does not collide comes
  // back where it is now, and a sphere written in place over a box becomes a whole new sphere.
  CollisionWorld w;
  auto a = w.Add(SphereAt({0, 0, 0}, 1));
  auto b = w.Add(SphereAt({10, 0, 0}, 1));
  EXPECT_TRUE(w.FindContacts().empty());
  w.UpdateFlags(b, 0, false, false, 0, false);
  w.UpdateSphere(b, {1, 0, 0}, 1);
  EXPECT_TRUE(w.FindContacts().empty());
  w.UpdateFlags(b, 0, false, false, 0, true);
  ASSERT_EQ(w.FindContacts().size(), 1u);

  w.UpdateShape(b, Shape::Box({20, 0, 0}, {1, 1, 1}));
  EXPECT_TRUE(w.FindContacts().empty());
  w.UpdateSphere(b, {1.5f, 0, 0}, 1);
  EXPECT_EQ(w.Get(b).shape.type, ShapeType::Sphere);
  EXPECT_EQ(w.Get(b).shape.halfExtents.x, 0.0f);
  ASSERT_EQ(w.FindContacts().size(), 1u);
  EXPECT_NEAR(w.FindContacts()[0].contact.depth, 0.5f, 1e-6f);

  w.UpdateSphere(a, {0, std::numeric_limits<float>::quiet_NaN(), 0}, 1);  // pairs with nothing
  EXPECT_TRUE(w.FindContacts().empty());
  w.UpdateSphere(a, {0, 0, 0}, 1);
  EXPECT_EQ(w.FindContacts().size(), 1u);
}
