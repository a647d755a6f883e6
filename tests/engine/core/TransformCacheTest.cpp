// The kept world values of transforms: every change that moves a transform or one above it shows
// in the next read, and the values equal those computed from the chain of local values.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// World values computed from the local values alone, up the chain of parents.
Vector3 ChainPoint(const Transform& t, Vector3 local) {
  for (const Transform* at = &t; at; at = at->parent())
    local = at->localRotation() * Vector3::Scale(at->localScale(), local) + at->localPosition();
  return local;
}
Quaternion ChainRotation(const Transform& t) {
  return t.parent() ? (ChainRotation(*t.parent()) * t.localRotation()).normalized()
                    : t.localRotation();
}
Vector3 ChainScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(ChainScale(*t.parent()), t.localScale()) : t.localScale();
}

void ExpectMatchesChain(const Transform& t, const std::string& when) {
  const Vector3 p = t.parent() ? ChainPoint(*t.parent(), t.localPosition()) : t.localPosition();
  EXPECT_EQ(t.position(), p) << when;
  const Quaternion r = ChainRotation(t), q = t.rotation();
  EXPECT_TRUE(r.x == q.x && r.y == q.y && r.z == q.z && r.w == q.w) << when;
  EXPECT_EQ(t.lossyScale(), ChainScale(t)) << when;
}

class TransformCache : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    a = &scene().CreateGameObject("A").transform();
    b = &scene().CreateGameObject("B", a).transform();
    c = &scene().CreateGameObject("C", b).transform();
    other = &scene().CreateGameObject("Other").transform();
    a->setLocalPosition({1, 2, 3});
    b->setLocalPosition({0, 0, 5});
    b->setLocalEulerAngles({0, 90, 0});
    c->setLocalPosition({2, 0, 0});
    c->setLocalScale({2, 2, 2});
    other->setPosition({-4, 0, 0});
    other->setLocalScale({3, 1, 1});
    for (Transform* t : {a, b, c, other}) t->position();  // every value kept
  }
  Transform *a = nullptr, *b = nullptr, *c = nullptr, *other = nullptr;
};

TEST_F(TransformCache, EveryChangeAboveShowsInTheWorldValuesBelow) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"root moved",
       [&] {
         a->setPosition({7, 0, 0});
       }},
      {"root local position",
       [&] {
         a->setLocalPosition({0, 3, 0});
       }},
      {"root rotated",
       [&] {
         a->setRotation(Quaternion::Euler({0, 45, 0}));
       }},
      {"root local rotation",
       [&] {
         a->setLocalRotation(Quaternion::Euler({10, 0, 0}));
       }},
      {"root euler angles",
       [&] {
         a->setLocalEulerAngles({0, 0, 30});
       }},
      {"root scaled",
       [&] {
         a->setLocalScale({2, 1, 0.5f});
       }},
      {"middle translated",
       [&] {
         b->Translate({1, 0, 0});
       }},
      {"middle rotated",
       [&] {
         b->Rotate({0, 30, 0});
       }},
      {"middle looks at",
       [&] {
         b->LookAt({50, 0, 50});
       }},
      {"leaf moved",
       [&] {
         c->setPosition({9, 9, 9});
       }},
  };
  for (const Case& k : cases) {
    const Vector3 before = c->position();
    k.change();
    for (Transform* t : {a, b, c}) ExpectMatchesChain(*t, k.name);
    ExpectMatchesChain(*other, k.name);
    if (std::string(k.name) != "leaf moved") EXPECT_NE(c->position(), before) << k.name;
  }
}

TEST_F(TransformCache, ReparentingKeepsOrTakesTheNewParentsPose) {
  const Vector3 world = c->position();
  c->SetParent(other, true);
  EXPECT_EQ(c->parent(), other);
  EXPECT_LT((c->position() - world).magnitude(), 1e-4f);
  ExpectMatchesChain(*c, "kept world pose");
  other->setPosition({0, 10, 0});  // the new parent moves: so does the child
  ExpectMatchesChain(*c, "new parent moved");
  a->setPosition({100, 0, 0});  // the old one no longer moves it
  ExpectMatchesChain(*c, "old parent moved");

  c->SetParent(b, false);  // local values kept: the world pose is b's now
  ExpectMatchesChain(*c, "local kept");
  c->SetParent(nullptr, false);
  EXPECT_EQ(c->position(), c->localPosition());
  ExpectMatchesChain(*c, "detached");
}

TEST_F(TransformCache, AStaleParentMakesAReparentedChildStaleToo) {
  a->setPosition({5, 5, 5});  // a, b, c stale; nothing read yet
  other->SetParent(c, false);
  ExpectMatchesChain(*other, "under a stale parent");
  c->setLocalPosition({0, 1, 0});
  ExpectMatchesChain(*other, "parent moved after");
}

// A position set at the top or under a plain container at the top is kept as it is set: what the
// container or the children do afterwards still shows, also when nothing was read before.
TEST_F(TransformCache, APositionSetUnderAPlainContainerFollowsWhatComesAfter) {
  for (int read : {0, 1}) {
    Transform& box = scene().CreateGameObject("Box").transform();
    Transform& item = scene().CreateGameObject("Item", &box).transform();
    Transform& part = scene().CreateGameObject("Part", &item).transform();
    part.setLocalPosition({0, 0, 1});
    if (read) part.position();
    const auto before = item.worldVersion();
    // The container marked everything below it (moved to where it was); the set must take that
    // mark back, or the container's next move would not reach the set one.
    box.setLocalPosition({0, 0, 0});
    item.setPosition({1, 2, 3});
    EXPECT_NE(item.worldVersion(), before);
    ExpectMatchesChain(item, "set");
    ExpectMatchesChain(part, "child of the set one");
    box.setLocalPosition({0, 5, 0});
    ExpectMatchesChain(item, "container moved");
    item.setPosition({4, 0, 0});
    box.setLocalEulerAngles({0, 90, 0});
    ExpectMatchesChain(part, "container turned");
    item.setPosition({-1, 0, 0});  // under a turned container: the inverse again
    ExpectMatchesChain(item, "under a turned container");
    item.SetParent(nullptr);
    item.setPosition({7, 7, 7});
    box.setLocalPosition({9, 9, 9});
    ExpectMatchesChain(part, "at the top");
    EXPECT_EQ(item.position(), (Vector3{7, 7, 7}));
  }
}

TEST_F(TransformCache, DeactivationAndDestroyKeepTheValuesRight) {
  b->gameObject().SetActive(false);
  a->setPosition({3, 3, 3});  // moved while below is inactive
  b->gameObject().SetActive(true);
  ExpectMatchesChain(*c, "after reactivation");

  GameObject::Destroy(a->gameObject());
  other->SetParent(nullptr);
  Frame();
  ExpectMatchesChain(*other, "after a destroy elsewhere");
}

TEST_F(TransformCache, ReadingOneKindOfValueLeavesTheOthersToBeComputedRight) {
  a->setPosition({4, 0, 0});
  c->rotation();  // rotations fresh, positions still stale
  a->setPosition({8, 0, 0});
  b->setLocalScale({1, 3, 1});
  c->lossyScale();
  a->Rotate({0, 20, 0});
  c->position();  // positions fresh
  b->setLocalPosition({0, 2, 2});
  for (Transform* t : {a, b, c}) ExpectMatchesChain(*t, "mixed reads");
}

TEST_F(TransformCache, WorldVersionChangesOnlyForTheMovedSubtree) {
  const auto versionOf = [](const Transform* t) { return t->worldVersion(); };
  const auto va = versionOf(a), vb = versionOf(b), vc = versionOf(c), vo = versionOf(other);
  b->setLocalPosition({0, 0, 6});
  EXPECT_EQ(versionOf(a), va);
  EXPECT_NE(versionOf(b), vb);
  EXPECT_NE(versionOf(c), vc);
  EXPECT_EQ(versionOf(other), vo);
  // Reading changes nothing.
  const auto vc2 = versionOf(c);
  c->position();
  EXPECT_EQ(versionOf(c), vc2);
  // A change that was not read yet and a second one still both show.
  a->setLocalPosition({0, 1, 0});
  a->setLocalPosition({0, 2, 0});
  EXPECT_NE(versionOf(c), vc2);
  ExpectMatchesChain(*c, "two changes before a read");
}

// Changes anywhere in a small tree (moves, turns, scalings, reparenting) with reads of one kind
// of value at a time in between, so that each change finds some values below it fresh and others
// stale: every read equals the chain of local values, and a transform whose pose changed shows a
// new world version.
TEST_F(TransformCache, AnyMixOfChangesAndPartialReadsReadsTheChain) {
  Transform* d = &scene().CreateGameObject("D", a).transform();
  Transform* e = &scene().CreateGameObject("E", d).transform();
  const std::vector<Transform*> nodes = {a, b, c, d, e, other};
  std::mt19937 rng(7);
  const auto pick = [&] { return nodes[rng() % nodes.size()]; };
  const auto coord = [&] { return static_cast<float>(static_cast<int>(rng() % 21) - 10) * 0.5f; };
  const auto chainPosition = [](const Transform& t) {
    return t.parent() ? ChainPoint(*t.parent(), t.localPosition()) : t.localPosition();
  };
  struct Seen {
    std::uint64_t version;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  std::map<const Transform*, Seen> seen;
  for (int step = 0; step < 4000; ++step) {
    Transform* t = pick();
    const std::string when = "step " + std::to_string(step);
    switch (rng() % 9) {
      case 0:
        t->setPosition({coord(), coord(), coord()});
        break;
      case 1:
        t->setLocalPosition({coord(), coord(), coord()});
        break;
      case 2:
        t->setRotation(Quaternion::Euler({coord() * 9, coord() * 9, coord() * 9}));
        break;
      case 3:
        t->setLocalScale({rng() % 2 ? 1.0f : 2.0f, 1, rng() % 2 ? 1.0f : 0.5f});
        break;
      case 4:
        t->SetParent(rng() % 4 == 0 ? nullptr : pick(), rng() % 2 == 0);
        break;
      case 5:
        EXPECT_EQ(t->position(), chainPosition(*t)) << when;
        break;
      case 6: {
        const Quaternion r = ChainRotation(*t), q = t->rotation();
        EXPECT_TRUE(r.x == q.x && r.y == q.y && r.z == q.z && r.w == q.w) << when;
        break;
      }
      case 7:
        EXPECT_EQ(t->lossyScale(), ChainScale(*t)) << when;
        break;
      default: {
        const Seen now{t->worldVersion(), chainPosition(*t), ChainRotation(*t), ChainScale(*t)};
        if (auto it = seen.find(t); it != seen.end()) {
          const Seen& was = it->second;
          const bool samePose =
              was.position == now.position && was.scale == now.scale &&
              was.rotation.x == now.rotation.x && was.rotation.y == now.rotation.y &&
              was.rotation.z == now.rotation.z && was.rotation.w == now.rotation.w;
          if (!samePose) EXPECT_NE(now.version, was.version) << when;
        }
        seen[t] = now;
      }
    }
  }
}

// A transform whose local values are the identity skips the arithmetic of TransformPoint and
// InverseTransformPoint (and a unit scale skips the divisions): the points come out with the same
// bits as the arithmetic gives, -0, denormals, huge, infinite and NaN coordinates included, and a
// pose that only looks like the identity (a -0 offset, a turn undone) takes the arithmetic again.
std::array<std::uint32_t, 3> Bits(const Vector3& v) {
  return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
          std::bit_cast<std::uint32_t>(v.z)};
}

// TransformPoint as plain arithmetic up the chain; the origin lands on the world position.
Vector3 PointArithmetic(const Transform& t, const Vector3& local) {
  if (local.x == 0 && local.y == 0 && local.z == 0)
    return t.parent() ? PointArithmetic(*t.parent(), t.localPosition()) : t.localPosition();
  const Vector3 p = t.localRotation() * Vector3::Scale(t.localScale(), local) + t.localPosition();
  return t.parent() ? PointArithmetic(*t.parent(), p) : p;
}

Vector3 InverseArithmetic(const Transform& t, const Vector3& world) {
  Vector3 p = t.parent() ? InverseArithmetic(*t.parent(), world) : world;
  p = t.localRotation().inverse() * (p - t.localPosition());
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  const Vector3 s = t.localScale();
  return {safeDiv(p.x, s.x), safeDiv(p.y, s.y), safeDiv(p.z, s.z)};
}

TEST_F(TransformCache, PointsThroughPlainContainersKeepTheBitsOfTheArithmetic) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f,   -0.0f,
                          1.5f,   -2.25f,
                          1e-40f, -std::numeric_limits<float>::max(),
                          -inf,   std::numeric_limits<float>::quiet_NaN()};
  struct Pose {
    const char* name;
    std::function<void(Transform&)> set;
  };
  const std::vector<Pose> poses = {
      {"identity", [](Transform&) {}},
      {"scale set to one",
       [](Transform& t) {
         t.setLocalScale({1, 1, 1});
       }},
      {"-0 offset",
       [](Transform& t) {
         t.setLocalPosition({-0.0f, 0, 0});
       }},
      {"turn undone",
       [](Transform& t) {
         t.setLocalEulerAngles({0, 90, 0});
         t.setLocalRotation(Quaternion::identity());
       }},
      {"turned, unit scale",
       [](Transform& t) {
         t.setLocalPosition({1, -0.0f, 3});
         t.setLocalEulerAngles({0, 90, 0});
       }},
      {"scaled",
       [](Transform& t) {
         t.setLocalScale({2, 1, 0});
       }},
  };
  // The pose on the top of three plain transforms, or in the middle of them; one more right under
  // the top.
  for (const Pose& pose : poses)
    for (int posed : {0, 1}) {
      Transform& root = scene().CreateGameObject("Root").transform();
      Transform& mid = scene().CreateGameObject("Mid", &root).transform();
      Transform& low = scene().CreateGameObject("Low", &mid).transform();
      Transform& leaf = scene().CreateGameObject("Leaf", &low).transform();
      Transform& top = scene().CreateGameObject("Top", &root).transform();  // right under the top
      pose.set(posed == 0 ? root : mid);
      for (float x : values)
        for (float y : values)
          for (float z : values) {
            const Vector3 v{x, y, z};
            leaf.setLocalPosition(v);
            EXPECT_EQ(Bits(leaf.position()), Bits(PointArithmetic(low, v))) << pose.name << posed;
            leaf.setPosition(v);
            EXPECT_EQ(Bits(leaf.localPosition()), Bits(InverseArithmetic(low, v)))
                << pose.name << posed;
            top.setPosition(v);
            EXPECT_EQ(Bits(top.localPosition()), Bits(InverseArithmetic(root, v)))
                << pose.name << posed;
            EXPECT_EQ(Bits(top.position()), Bits(PointArithmetic(root, top.localPosition())))
                << pose.name << posed;
          }
    }
}

}  // namespace
