// Tweens on a hand-ticked manager and clock (no run needed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Drives one float through a manager and a simulated clock without a scene or a run. A frame moves
// the clock first and ticks second, as the tick works from the clock's time.
class TweenTiming : public ::testing::Test {
 protected:
  TweenTiming() { tweens.SetClock(&clock); }

  void Frame(float dt) {
    clock.BeginFrame(dt);
    tweens.Tick();
  }
  // The getter reads the member when the tween asks for its start value, so a test can change the
  // value before then. Tweens made here share that one float. No ease is set, so the default
  // OutQuad applies unless a test chooses another.
  Tween Value(float to, float seconds) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, to, seconds);
  }

  // Must outlive the manager, which is given its address; members are destroyed in reverse order.
  Clock clock{true, 1000};
  TweenManager tweens;
  float value = 0;
};

// A 0.5 s tween completes in the first frame whose time reaches 0.5 s, whatever the frame length,
// with the final value set exactly and OnComplete fired once.
TEST_F(TweenTiming, EndsExactlyAtItsDurationForAnyFrameStep) {
  // Some steps divide 0.5 s evenly (0.1, 0.02), some do not (0.07 ends at 0.56, 0.3 at 0.6), and
  // 2.0 passes the whole tween in one frame.
  for (float step : {1 / 60.0f, 1 / 30.0f, 0.02f, 0.07f, 0.1f, 0.3f, 0.5f, 2.0f}) {
    // A new clock and manager for each step, so that no time is carried over from the one before.
    Clock c(true, 1000);
    TweenManager m;
    m.SetClock(&c);
    float v = 0;
    int completed = 0;
    double completedAt = -1;
    m.To([&] { return v; }, [&](float x) { v = x; }, 7.3f, 0.5f)
        .SetEase(Ease::OutQuad)
        .OnComplete([&] {
          ++completed;
          completedAt = c.time();
        });
    for (int i = 0; i < 100; ++i) {
      c.BeginFrame(step);
      m.Tick();
      // The margin leaves out frames whose summed time is 0.5 s but for rounding, where the tween
      // may already have ended.
      if (c.time() < 0.5 - 1e-4) {
        ASSERT_EQ(completed, 0) << "step " << step << " at " << c.time();
        ASSERT_LT(v, 7.3f);
      }
    }
    EXPECT_EQ(completed, 1) << "step " << step;
    EXPECT_EQ(v, 7.3f) << "step " << step;
    // The completing frame is the first at or after 0.5 s.
    EXPECT_GE(completedAt, 0.5 - 1e-5) << "step " << step;
    // Less than one step past the end, so the frame before had not reached 0.5 s. With steps of
    // 0.3 s it ends at 0.6, below 0.8.
    EXPECT_LT(completedAt, 0.5 + step - 1e-5) << "step " << step;
    EXPECT_EQ(m.ActiveCount(), 0);
  }
}

TEST_F(TweenTiming, TimedFromCreationWhetherMadeBeforeOrDuringAFrame) {
  Tween before = Value(1, 0.5f).SetEase(Ease::Linear);
  for (int i = 0; i < 29; ++i) Frame(1 / 60.0f);
  EXPECT_TRUE(before.IsActive());
  Frame(1 / 60.0f);  // 30 frames of 1/60 s: 0.5 s
  EXPECT_FALSE(before.IsActive());
  EXPECT_EQ(value, 1.0f);

  // Made after the frame's time advanced (from Update): starts at its start value in this frame.
  clock.BeginFrame(0.1f);
  float other = 5;
  int done = 0;
  tweens.To([&] { return other; }, [&](float v) { other = v; }, 10, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++done; });
  // The time of this frame passed before the tween existed and must not count for it, or other
  // would already be at 7.5 here.
  tweens.Tick();
  EXPECT_EQ(other, 5.0f);
  Frame(0.1f);
  // 0.1 s of 0.2 s: halfway from 5 to 10.
  EXPECT_FLOAT_EQ(other, 7.5f);
  Frame(0.1f);
  EXPECT_EQ(other, 10.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, TimeScaleAndUnscaledUpdate) {
  clock.setTimeScale(0.5f);
  float unscaledValue = 0;
  Tween scaled = Value(1, 0.5f);
  Tween unscaled =
      tweens.To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1, 0.5f)
          .SetUpdate(true);
  // At half speed these 0.5 s are 0.25 s of scaled time, so the unscaled tween is finished and the
  // scaled one needs five frames more.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_EQ(unscaledValue, 1.0f);
  EXPECT_TRUE(scaled.IsActive());
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_FALSE(scaled.IsActive());
  EXPECT_EQ(value, 1.0f);
  clock.setTimeScale(0);
  Tween frozen = Value(5, 0.1f);
  // With a scale of 0 even a long frame gives the tween no time, so it stays active at its start
  // value.
  Frame(1.0f);
  EXPECT_TRUE(frozen.IsActive());
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTiming, DelayWaitsAndTakesTheStartValueWhenItEnds) {
  int started = 0;
  Tween t = Value(10, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear).OnStart([&] { ++started; });
  Frame(0.2f);
  EXPECT_EQ(started, 0);
  value = 4;  // changed by someone else during the delay
  // The delay is over exactly here: the tween starts and reads 4, but has no time of its own yet.
  Frame(0.05f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(value, 4.0f);
  Frame(0.25f);
  // Halfway from 4 to 10. Had the start been read at creation, this would be 5.
  EXPECT_FLOAT_EQ(value, 7.0f);
  Frame(0.25f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(started, 1);
}

TEST_F(TweenTiming, LoopTypes) {
  struct Case {
    LoopType type;
    int loops;
    float at05, atEnd;  // value after 0.5 s and at the end (1 s), tween 0 -> 1 of 0.5 s, linear
  };
  // In the second loop Restart goes from 0 to 1 again, Yoyo from 1 back to 0, and Incremental from
  // 1 on to 2.
  for (const Case& c : {Case{LoopType::Restart, 2, 0.0f, 1.0f}, Case{LoopType::Yoyo, 2, 1.0f, 0.0f},
                        Case{LoopType::Incremental, 2, 1.0f, 2.0f}}) {
    Clock clk(true, 1000);
    TweenManager m;
    m.SetClock(&clk);
    float v = 0;
    int steps = 0, completes = 0;
    m.To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    clk.BeginFrame(0.25f);
    m.Tick();
    EXPECT_FLOAT_EQ(v, 0.5f);
    clk.BeginFrame(0.25f);
    m.Tick();
    // At exactly the loop boundary the next loop has begun (Restart is back at 0).
    EXPECT_FLOAT_EQ(v, c.at05) << int(c.type);
    clk.BeginFrame(0.6f);  // overshoots the end
    m.Tick();
    // Compared exactly, because the time past the end must not carry the value beyond it.
    EXPECT_EQ(v, c.atEnd) << int(c.type);
    // One step at the loop boundary and one at the end; the completing loop counts as a step too.
    EXPECT_EQ(steps, 2) << int(c.type);
    EXPECT_EQ(completes, 1) << int(c.type);
  }
}

TEST_F(TweenTiming, EndlessLoopsRunUntilKilled) {
  int kills = 0, completes = 0;
  Tween t = Value(1, 0.2f).SetLoops(-1, LoopType::Yoyo).OnKill([&] { ++kills; }).OnComplete([&] {
    ++completes;
  });
  for (int i = 0; i < 600; ++i) Frame(1 / 60.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(std::isinf(t.Duration()));
  // 600 frames are 10 s, or 50 loops of 0.2 s. Rounding may put the last boundary one loop to
  // either side.
  EXPECT_NEAR(t.CompletedLoops(), 50, 1);
  t.Complete();  // no end to jump to
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTiming, KillCompleteAndCallbacksFireOnce) {
  std::vector<std::string> log;
  auto make = [&](const std::string& name) {
    // The callbacks copy the name, since the argument is gone when they fire, but share the log by
    // reference.
    return Value(1, 1)
        .OnComplete([&log, name] { log.push_back(name + ".complete"); })
        .OnKill([&log, name] { log.push_back(name + ".kill"); });
  };
  Tween a = make("a");
  Tween b = make("b");
  Tween c = make("c");
  Frame(0.1f);
  // A plain kill gives the kill callback alone. Kill(true) completes first and then kills, and
  // Complete does the same here because auto-kill is on.
  a.Kill();
  b.Kill(true);
  c.Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.kill", "b.complete", "b.kill", "c.complete", "c.kill"}));
  // Handles of dead tweens are safe and inert.
  a.Kill(true);
  b.Complete();
  c.Restart();
  // Chained setters must go on returning a usable handle even when there is no tween behind it.
  c.SetEase(Ease::InBack).Pause().Play();
  Frame(1);
  EXPECT_EQ(log.size(), 5u);
  // A default handle has never had a tween and behaves like a dead one.
  EXPECT_FALSE(Tween().IsActive());
  Tween().Kill();
}

TEST_F(TweenTiming, CallbacksMayKillOrMakeTweens) {
  float other = 0;
  Tween self;
  // The lambda refers to the variable, not its present value: it is still empty when the callback
  // is made and holds the tween by the time it runs.
  self = Value(1, 0.5f).OnUpdate([&] {
    // At 0.1 s of 0.5 s OutQuad gives 1 - 0.8 * 0.8 = 0.36, so the tween kills itself in the
    // second frame, from within its own update.
    if (value > 0.3f) self.Kill();
  });
  tweens.To([&] { return other; }, [&](float v) { other = v; }, 1, 0.1f).OnComplete([&] {
    // Made while the manager is ticking; it starts from the 1 that the finished tween left behind.
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 3, 0.1f);
  });
  for (int i = 0; i < 30; ++i) Frame(0.05f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_LT(value, 1.0f);
  EXPECT_EQ(other, 3.0f);
}

TEST_F(TweenTiming, PausePlayAndRewindRestartBackwards) {
  int completes = 0, rewinds = 0;
  // With auto-kill off, the tween survives its end and can be played backwards, restarted and
  // rewound below.
  Tween t = Value(1, 0.4f)
                .SetEase(Ease::Linear)
                .SetAutoKill(false)
                .OnComplete([&] { ++completes; })
                .OnRewind([&] { ++rewinds; });
  Frame(0.1f);
  t.Pause();
  Frame(1);
  // 0.1 s of 0.4 s; the paused second adds nothing.
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frame(0.3f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t.IsActive());  // not killed: auto-kill is off
  EXPECT_TRUE(t.IsComplete());
  t.PlayBackwards();
  Frame(0.2f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // 0.3 s back from 0.2 s would pass the start. It stops at 0, fires OnRewind once and is no
  // longer playing.
  Frame(0.3f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(rewinds, 1);
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  Frame(0.4f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completes, 2);
  t.Rewind();
  EXPECT_EQ(value, 0.0f);
  // Goes to 0.1 / 0.4 = 0.25, and with true plays on from there, so the next frame brings it to
  // 0.5.
  t.Goto(0.1f, true);
  EXPECT_FLOAT_EQ(value, 0.25f);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, RelativeAndFrom) {
  value = 2;
  // Relative: the target is the start value plus 3, 2 + 3 = 5.
  Value(3, 0.5f).SetRelative();
  Frame(0.5f);
  EXPECT_EQ(value, 5.0f);
  Value(1, 0.5f).From();  // jumps to 1 now, then back to 5
  EXPECT_EQ(value, 1.0f);
  Frame(0.5f);
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTiming, DelayedCallIgnoresTimeScaleByDefault) {
  int calls = 0, scaledCalls = 0;
  clock.setTimeScale(0.1f);
  tweens.DelayedCall(0.5f, [&] { ++calls; });
  // The last argument, false, puts this call on scaled time. At a scale of 0.1 it needs 5 s of
  // frames, 50 of them, to gather its 0.5 s.
  tweens.DelayedCall(
      0.5f, [&] { ++scaledCalls; }, false);
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scaledCalls, 0);
  for (int i = 0; i < 45; ++i) Frame(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scaledCalls, 1);
}

TEST(Easing, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
  // Walks the enum by number from Unset to InOutBounce, so a curve added after InOutBounce is not
  // checked until this bound is moved.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
    // Input outside 0 to 1 is clamped to the nearer end, even for curves that overshoot in the
    // middle.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << e;
  }
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f);
  // 1 - 0.5 * 0.5 = 0.75, the mirror image of InQuad's 0.25.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, 0.5f), 0.75f);  // the default is OutQuad
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
