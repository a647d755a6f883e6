#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Clock.h"
#include "tests/engine/core/CoreFixture.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

Routine Ticker(std::vector<double>* at, int count, float every) {
  for (int i = 0; i < count; ++i) {
    co_await WaitForSeconds(every);
    at->push_back(Process::Current().clock().time());
  }
}

Routine Outer(std::vector<int>* steps) {
  steps->push_back(1);
  co_await [](std::vector<int>* s) -> Routine {
    s->push_back(2);
    co_await NextFrame();
    s->push_back(3);
  }(steps);
  steps->push_back(4);
}

}  // namespace

using RoutineTest = CoreFixture;

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
  auto& h = scene().CreateGameObject("H").AddComponent<Host>();
  std::vector<double> at;
  h.StartCoroutine(Ticker(&at, 2, 0.5f));
  for (int i = 0; i < 70; ++i) Frame(1.0f / 60.0f);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 0.5, 1.0 / 60.0 + 1e-6);
  EXPECT_GE(at[0], 0.5 - 1e-6);
  EXPECT_NEAR(at[1], 1.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  auto& h = scene().CreateGameObject("H").AddComponent<Host>();
  std::vector<int> steps;
  h.StartCoroutine(Outer(&steps));
  EXPECT_EQ(steps, (std::vector<int>{1, 2})) << "runs up to its first wait at once";
  Frame();
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirObject) {
  std::vector<double> destroyed, deactivated;
  GameObject& a = scene().CreateGameObject("A");
  GameObject& b = scene().CreateGameObject("B");
  a.AddComponent<Host>().StartCoroutine(Ticker(&destroyed, 100, 0.1f));
  b.AddComponent<Host>().StartCoroutine(Ticker(&deactivated, 100, 0.1f));
  for (int i = 0; i < 12; ++i) Frame();
  GameObject::Destroy(a);
  b.SetActive(false);
  size_t d0 = destroyed.size(), i0 = deactivated.size();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(destroyed.size(), d0);
  EXPECT_EQ(deactivated.size(), i0);
  b.SetActive(true);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(deactivated.size(), i0) << "a deactivated object's routines do not come back";
}

TEST_F(RoutineTest, StopCoroutineFromInsideItselfIsSafe) {
  auto& h = scene().CreateGameObject("H").AddComponent<Host>();
  int runs = 0;
  RoutineRunner::Id id = 0;
  id = h.StartCoroutine([](Host* host, int* n, RoutineRunner::Id* self) -> Routine {
    for (;;) {
      co_await NextFrame();
      if (++*n == 3) host->StopCoroutine(*self);
    }
  }(&h, &runs, &id));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(h.IsCoroutineRunning(id));
}
