/*
 * Feeds a clock frame lengths by hand and checks the fixed steps and time totals that come out. A
 * frame must be begun before its steps are taken, because that is what adds the time the steps use
 * up.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace {

using engine::Clock;

// Takes steps until the clock refuses one; time too short for a whole step stays in the clock for
// the next call.
int StepsOfFrame(Clock& c, float dt) {
  c.BeginFrame(dt);
  int n = 0;
  while (c.TakeFixedStep()) ++n;
  return n;
}

TEST(Clock, FixedStepsFollowScaledTime) {
  struct Case {
    float frame;
    float scale;
    int frames;
    int expectedSteps;
  };
  // fixed step 0.02 s
  for (const Case& c : {Case{0.02f, 1, 50, 50}, Case{1 / 60.0f, 1, 60, 50}, Case{0.05f, 1, 20, 50},
                        Case{0.02f, 0.5f, 100, 50}, Case{0.02f, 2, 25, 50}, Case{0.1f, 0, 10, 0}}) {
    // For example, 60 frames of 1/60 s make 1 s, or 50 steps of 0.02 s, though no single frame is
    // a whole number of steps.
    Clock clock(true, 1000);
    clock.setTimeScale(c.scale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += StepsOfFrame(clock, c.frame);
    EXPECT_EQ(steps, c.expectedSteps) << "frame " << c.frame << " scale " << c.scale;
  }
}

TEST(Clock, ScaleSplitsScaledAndUnscaledTime) {
  Clock clock(true, 1000);
  clock.setTimeScale(0.5f);
  for (int i = 0; i < 10; ++i) StepsOfFrame(clock, 0.1f);
  EXPECT_NEAR(clock.time(), 0.5, 1e-6);
  EXPECT_NEAR(clock.unscaledTime(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(clock.frameCount(), 10);
  clock.setTimeScale(-3);
  EXPECT_EQ(clock.timeScale(), 0.0f);
  clock.setFixedDeltaTime(0);
  EXPECT_FLOAT_EQ(clock.fixedDeltaTime(), 0.02f);
}

TEST(Clock, SimulatedModeCatchesUpEveryStepButRealModeCapsIt) {
  Clock sim(true, 1000);
  EXPECT_EQ(StepsOfFrame(sim, 1.0f), 50);
  Clock real(false);
  // One second owes 50 steps, but the real clock gives 8 and drops the rest.
  EXPECT_EQ(StepsOfFrame(real, 1.0f), 8);
  EXPECT_EQ(StepsOfFrame(real, 0.02f), 1);  // the dropped backlog does not come back
}

TEST(Clock, FixedStepChangeAppliesToTheNextSteps) {
  Clock clock(true, 1000);
  EXPECT_EQ(StepsOfFrame(clock, 0.1f), 5);
  clock.setFixedDeltaTime(0.05f);
  EXPECT_EQ(StepsOfFrame(clock, 0.1f), 2);
  // 5 steps of 0.02 s and 2 of 0.05 s: 0.1 + 0.1 = 0.2.
  EXPECT_NEAR(clock.fixedTime(), 0.2, 1e-6);
}

TEST(Clock, SimulatedWallClockFollowsUnscaledTime) {
  Clock clock(true, 1'700'000'000);
  clock.setTimeScale(0);
  StepsOfFrame(clock, 2.5f);
  EXPECT_EQ(clock.NowUnix(), 1'700'000'002);
  clock.AdvanceWallClock(86400);
  EXPECT_EQ(clock.NowUnix(), 1'700'086'402);
  clock.SetWallClock([] { return 5000.75; });
  // The new source replaces the simulated time, but the day added by AdvanceWallClock stays on
  // top.
  EXPECT_EQ(clock.NowUnix(), 5000 + 86400);
  EXPECT_DOUBLE_EQ(clock.NowUnixPrecise(), 5000.75 + 86400);
}

TEST(Clock, RealWallClockIsNow) {
  Clock clock(false);
  auto now = std::time(nullptr);
  EXPECT_NEAR(static_cast<double>(clock.NowUnix()), static_cast<double>(now), 2.0);
  Clock simNow(true, 0);  // 0: the simulated clock starts at real now
  EXPECT_NEAR(static_cast<double>(simNow.NowUnix()), static_cast<double>(now), 2.0);
}

}  // namespace
