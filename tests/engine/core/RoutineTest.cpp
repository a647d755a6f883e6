#include <algorithm>
#include <functional>
#include <string>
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

// Each kind of wait resumes on the first frame it is over: game time stands still at a time
// scale of 0 while real time goes on, and a predicate is asked once a frame.
TEST_F(RoutineTest, EachWaitResumesOnTheFrameItIsOver) {
  auto& h = scene().CreateGameObject("H").AddComponent<Host>();
  Clock& clock = Process::Current().clock();
  bool open = false;
  struct Case {
    const char* name;
    std::function<WaitFor()> wait;
    int frame = -1;  // of the resume
  };
  std::vector<Case> cases = {
      {"game time", [] { return WaitForSeconds(0.1f); }},
      {"real time", [] { return WaitForSecondsRealtime(0.1f); }},
      {"until", [&] { return WaitUntil([&] { return open; }); }},
      {"while", [&] { return WaitWhile([&] { return !open; }); }},
  };
  int frame = 0;
  for (Case& c : cases)
    h.StartCoroutine([](Case* k, int* f) -> Routine {
      co_await k->wait();
      k->frame = *f;
    }(&c, &frame));
  clock.setTimeScale(0);
  for (frame = 1; frame <= 10; ++frame) Frame(0.02f);  // real time passes 0.1 at frame 5
  open = true;
  clock.setTimeScale(1);
  for (; frame <= 20; ++frame) Frame(0.02f);  // game time from frame 11: 0.1 at frame 15
  EXPECT_EQ(cases[0].frame, 15) << cases[0].name;
  EXPECT_EQ(cases[1].frame, 5) << cases[1].name;
  EXPECT_EQ(cases[2].frame, 11) << cases[2].name;
  EXPECT_EQ(cases[3].frame, 11) << cases[3].name;
}

// A routine stopped by another one during the same tick is not resumed and is released.
TEST_F(RoutineTest, ARoutineStoppedByAnotherInTheSameTickIsReleased) {
  auto& h = scene().CreateGameObject("H").AddComponent<Host>();
  int second = 0;
  RoutineRunner::Id later = 0;
  h.StartCoroutine([](Host* host, RoutineRunner::Id* id) -> Routine {
    co_await NextFrame();
    host->StopCoroutine(*id);
  }(&h, &later));
  later = h.StartCoroutine([](int* n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++*n;
    }
  }(&second));
  Frame();
  Frame();
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(h.IsCoroutineRunning(later));
}

namespace {

// Logs "<name>" each time its routine resumes, for `count` frames; a hook can run at one resume.
struct Logger : Behaviour {
  std::vector<std::string>* log = nullptr;
  Routine Run(int count, std::function<void()> atFirst = {}) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame();
      log->push_back(name());
      if (i == 0 && atFirst) atFirst();
    }
  }
};

}  // namespace

// The routine pass resumes behaviours in creation order whatever the order their routines
// started in; a behaviour that starts its first routine during the pass runs it in the same pass
// only when it comes later in that order; one created during the pass waits for the next frame;
// one whose routines all ended runs again once it starts another.
TEST_F(RoutineTest, RoutinesResumeInCreationOrder) {
  std::vector<std::string> log;
  std::vector<Logger*> l;
  for (const char* n : {"A", "B", "C", "D", "E"}) {
    l.push_back(&scene().CreateGameObject(n).AddComponent<Logger>());
    l.back()->log = &log;
  }
  l[3]->StartCoroutine(l[3]->Run(1));
  l[0]->StartCoroutine(l[0]->Run(1));
  l[2]->StartCoroutine(l[2]->Run(3, [&] {
    l[1]->StartCoroutine(l[1]->Run(1));  // earlier: next frame
    l[4]->StartCoroutine(l[4]->Run(1));  // later: this pass
    auto& late = scene().CreateGameObject("F").AddComponent<Logger>();
    late.log = &log;
    late.StartCoroutine(late.Run(1));
  }));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "C", "D", "E"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"B", "C", "F"}));
  log.clear();
  l[0]->StartCoroutine(l[0]->Run(1));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "C"}));
  log.clear();
  Frame();
  EXPECT_TRUE(log.empty());
}

// A behaviour kept across loads keeps its routine, resumed once a frame, also when it was moved
// during the routine pass itself.
TEST_F(RoutineTest, RoutinesFollowAnObjectKeptAcrossLoads) {
  std::vector<std::string> log;
  auto& kept = scene().CreateGameObject("K").AddComponent<Logger>();
  auto& mover = scene().CreateGameObject("M").AddComponent<Logger>();
  kept.log = mover.log = &log;
  kept.StartCoroutine(kept.Run(3));
  mover.StartCoroutine(mover.Run(3, [&] { scenes().DontDestroyOnLoad(mover.gameObject()); }));
  scenes().DontDestroyOnLoad(kept.gameObject());
  Frame();
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "K"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "M"), 3);
}

namespace {

// Notes the frame (read from `frame`) at which its wait is over.
Routine MarkAt(WaitFor wait, int* at, const int* frame) {
  co_await wait;
  *at = *frame;
}

Routine LongWait() {
  co_await WaitForSeconds(10.0f);
}

// Starts on host a routine that marks the next frame.
void MarkNextFrame(Host& host, int* at, const int* frame) {
  host.StartCoroutine(MarkAt(NextFrame(), at, frame));
}

// Next frame, starts MarkNextFrame on host.
Routine MarkNextFrameLater(Host* host, int* at, const int* frame) {
  co_await NextFrame();
  MarkNextFrame(*host, at, frame);
}

// Starts MarkNextFrame on host at once, then waits long.
Routine MarkNextFrameThenWait(Host* host, int* at, const int* frame) {
  MarkNextFrame(*host, at, frame);
  co_await WaitForSeconds(10.0f);
}

}  // namespace

// A behaviour whose routine waits long still resumes another routine of its own on time, however
// that one was started: between frames, from the routine of a behaviour before or after it during
// the pass, from the first step of one of its own routines, after its routines were stopped, or
// with a short timed wait (the frame that wait gives on a behaviour with nothing else).
TEST_F(RoutineTest, ARoutineBesideALongWaitResumesOnTime) {
  using Begin = std::function<void(Host & before, Host & host, Host & after, int* at, int* frame)>;
  struct Case {
    const char* name;
    Begin begin;
    int frame;  // of the resume; 0: the frame of the same wait on `before`
  };
  const std::vector<Case> cases = {
      {"between frames", [](Host&, Host& h, Host&, int* at, int* f) { MarkNextFrame(h, at, f); },
       1},
      {"from an earlier behaviour's routine",
       [](Host& b, Host& h, Host&, int* at, int* f) {
         b.StartCoroutine(MarkNextFrameLater(&h, at, f));
       },
       1},
      {"from a later behaviour's routine",
       [](Host&, Host& h, Host& a, int* at, int* f) {
         a.StartCoroutine(MarkNextFrameLater(&h, at, f));
       },
       2},
      {"from its own routine's first step",
       [](Host&, Host& h, Host&, int* at, int* f) {
         h.StartCoroutine(MarkNextFrameThenWait(&h, at, f));
       },
       1},
      {"after a stop and a deactivation",
       [](Host&, Host& h, Host&, int* at, int* f) {
         h.StopAllCoroutines();
         h.StartCoroutine(LongWait());
         h.gameObject().SetActive(false);
         h.gameObject().SetActive(true);
         MarkNextFrame(h, at, f);
       },
       1},
      {"a short timed wait",
       [](Host& b, Host& h, Host&, int* at, int* f) {
         h.StartCoroutine(MarkAt(WaitForSeconds(0.1f), at, f));
         b.StartCoroutine(MarkAt(WaitForSeconds(0.1f), at + 1, f));
       },
       0},
  };
  for (const Case& c : cases) {
    auto& before = scene().CreateGameObject("Before").AddComponent<Host>();
    auto& host = scene().CreateGameObject("Host").AddComponent<Host>();
    auto& after = scene().CreateGameObject("After").AddComponent<Host>();
    Frame();
    host.StartCoroutine(LongWait());
    Frame();
    int at[2] = {-1, -1};
    int frame = 0;
    c.begin(before, host, after, at, &frame);
    for (frame = 1; frame <= 10; ++frame) Frame(1.0f / 60.0f);
    EXPECT_EQ(at[0], c.frame ? c.frame : at[1]) << c.name;
    EXPECT_GT(at[0], 0) << c.name;
    for (auto* h : {&before, &host, &after}) GameObject::Destroy(h->gameObject());
    Frame();
  }
}
