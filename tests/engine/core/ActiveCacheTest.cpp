// The kept activeInHierarchy of objects and the per-hook frame passes: every change above an object
// shows in its next read, and each pass reaches exactly the behaviours whose class has the hook.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::GameObject;

// The answer from the flags alone, up the chain of parents.
bool ChainActive(const GameObject& g) {
  for (const engine::Transform* t = &g.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

using ActiveCache = CoreFixture;

TEST_F(ActiveCache, EverySetActiveAndReparentingShowsBelowAtOnce) {
  // A small forest changed at random (flags flipped, parents swapped, subtrees cut loose) and read
  // after every change, so that kept values are always there to go stale.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    // Roots at 0, 4, 8; the others under an earlier object, two levels deep at least.
    engine::Transform* parent =
        i % 4 != 0 ? &objects[i - 1 - (i % 4 == 3 ? 1 : 0)]->transform() : nullptr;
    objects.push_back(&scene().CreateGameObject("O" + std::to_string(i), parent));
  }
  std::mt19937 rng(3);
  auto pick = [&] { return objects[std::uniform_int_distribution<std::size_t>(0, 11)(rng)]; };
  for (int change = 0; change < 400; ++change) {
    GameObject* g = pick();
    switch (change % 3) {
      case 0:
        g->SetActive(!g->activeSelf());
        break;
      case 1:
        g->transform().SetParent(&pick()->transform(), change % 2 == 0);  // cycles are refused
        break;
      default:
        g->transform().SetParent(nullptr);
        break;
    }
    for (GameObject* o : objects)
      ASSERT_EQ(o->activeInHierarchy(), ChainActive(*o)) << "change " << change << " " << o->name();
  }
}

TEST_F(ActiveCache, ADestroyedParentLeavesItsReleasedChildrenRight) {
  GameObject& parent = scene().CreateGameObject("Parent");
  GameObject& child = scene().CreateGameObject("Child", &parent.transform());
  GameObject& kept = scene().CreateGameObject("Kept", &parent.transform());
  parent.SetActive(false);
  EXPECT_FALSE(kept.activeInHierarchy());
  kept.transform().SetParent(nullptr);
  EXPECT_TRUE(kept.activeInHierarchy());
  GameObject::Destroy(parent);
  Frame();
  EXPECT_TRUE(kept.activeInHierarchy());
  (void)child;
}

// Hooks declared in different ways: each pass must still reach them.
struct Counts {
  int fixed = 0, update = 0, late = 0, routine = 0;
};
class Plain : public engine::Behaviour {
 public:
  Counts* counts = nullptr;
  engine::Routine Count() {
    while (true) {
      ++counts->routine;
      co_await engine::WaitForSeconds(0);
    }
  }
};
class PrivateUpdate : public engine::Behaviour {
 public:
  Counts* counts = nullptr;

 private:
  void Update() override { ++counts->update; }
};
class Base : public engine::Behaviour {
 public:
  Counts* counts = nullptr;
  void LateUpdate() override { ++counts->late; }

 protected:
  void FixedUpdate() override { ++counts->fixed; }
};
class Derived : public Base {};

TEST_F(ActiveCache, FramePassesReachEveryOverriddenHookAndRoutinesOfAnyBehaviour) {
  static_assert(engine::Behaviour::HooksOf<Plain>() == 0);
  static_assert(engine::Behaviour::HooksOf<Derived>() ==
                (engine::Behaviour::kFixedUpdateHook | engine::Behaviour::kLateUpdateHook));
  Counts plain, priv, derived;
  GameObject& g = scene().CreateGameObject("G");
  auto& p = g.AddComponent<Plain>();
  p.counts = &plain;
  g.AddComponent<PrivateUpdate>().counts = &priv;
  g.AddComponent<Derived>().counts = &derived;
  Frame();  // Start, then the first Update and LateUpdate
  p.StartCoroutine(p.Count());
  for (int i = 0; i < 10; ++i) Frame(0.02f);
  EXPECT_GE(plain.routine, 10);
  EXPECT_EQ(priv.update, 11);
  EXPECT_EQ(derived.late, 11);
  EXPECT_GE(derived.fixed, 9);
  g.SetActive(false);
  Frame(0.02f);
  EXPECT_EQ(priv.update, 11);
  EXPECT_EQ(derived.late, 11);
}

}  // namespace
