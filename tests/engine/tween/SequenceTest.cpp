// Sequences on a hand-ticked manager and clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Ties a manager to a simulated clock, so that a test decides how much time passes. The clock must
// move before the tick, since the tick works from the clock's time.
class SequenceTest : public ::testing::Test {
 protected:
  SequenceTest() { tweens.SetClock(&clock); }
  void Frame(float dt) {
    clock.BeginFrame(dt);
    tweens.Tick();
  }
  // Keeps a reference to the float, which must outlive the tween. The linear ease makes expected
  // values plain fractions of the elapsed time.
  Tween To(float& v, float to, float seconds) {
    return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, to, seconds)
        .SetEase(Ease::Linear);
  }
  // Declared before the manager that is given its address, so it is destroyed after it.
  Clock clock{true, 1000};
  TweenManager tweens;
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksRunOnOneTimeline) {
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.5f).OnComplete([this] { log.push_back("a1"); }))
      .Append(To(a, 3, 0.5f))  // starts from 1: start values are taken when reached
      .Join(To(b, 2, 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([this] { log.push_back("cb"); })
      .Insert(0.1f, To(c, 1, 0.1f))
      .OnComplete([this] { log.push_back("done"); });
  // The appended pieces give 0.5 + 0.5 + 0.25 = 1.25. The joined tween (0.5 to 0.75) and the
  // inserted one (0.1 to 0.2) lie inside that span and add nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

  Frame(0.15f);
  // At 0.15 s a is 0.15 / 0.5 = 0.3 of the way and c, which began at 0.1, is halfway. Tween b
  // waits for 0.5 s.
  EXPECT_FLOAT_EQ(a, 0.3f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  EXPECT_EQ(b, 0.0f);
  Frame(0.35f);  // 0.5
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"a1"});
  Frame(0.125f);  // 0.625
  // The second tween of a is 0.125 / 0.5 = a quarter of the way from 1 to 3, and b is half through
  // its 0.25 s.
  EXPECT_FLOAT_EQ(a, 1.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  Frame(0.5f);  // 1.125: in the interval
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(log, std::vector<std::string>{"a1"});
  Frame(0.125f);  // 1.25: the callback and the end
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "cb", "done"}));
  EXPECT_FALSE(s.IsActive());
  Frame(1);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, OneBigFrameRunsEveryStepInOrder) {
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.2f).OnComplete([this] { log.push_back("first"); }))
      .AppendCallback([this] { log.push_back("between"); })
      .Append(To(a, 5, 0.2f).OnStart([this] { log.push_back("second.start"); }))
      .OnComplete([this] { log.push_back("done"); });
  // One frame passes the whole 0.4 s, so the order of the log can only come from the sequence
  // walking its steps one after another.
  Frame(3);
  EXPECT_EQ(a, 5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "second.start", "done"}));
}

// With frames of 1/60 s the times add up to 0.5 s only within rounding; the callback after a
// 0.5 s tween still comes in the frame where that tween ends, and so does the sequence's end.
TEST_F(SequenceTest, CallbackAfterATweenComesInTheFrameItEnds) {
  // The callbacks capture these by reference, so each one notes the value the loop counter has
  // when it fires.
  int frameOfCallback = -1, frameOfEnd = -1, frameOfDone = -1, frame = 0;
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.5f).OnComplete([&] { frameOfEnd = frame; }))
      .AppendCallback([&] { frameOfCallback = frame; })
      .Append(To(b, 1, 0.5f))
      .OnComplete([&] { frameOfDone = frame; });
  for (frame = 1; frame <= 70; ++frame) Frame(1 / 60.0f);
  EXPECT_EQ(frameOfEnd, 30);
  EXPECT_EQ(frameOfCallback, 30);
  EXPECT_EQ(frameOfDone, 60);
}

TEST_F(SequenceTest, PrependIntervalDelayAndNestedDelays) {
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.5f).SetDelay(0.5f)).PrependInterval(0.25f).SetDelay(0.25f);
  // 0.25 interval + 0.5 nested delay + 0.5 tween. The sequence's own delay is not part of its
  // duration, so it ends at 0.25 + 1.25 = 1.5 s.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Frame(0.95f);  // 0.25 delay + 0.25 interval + 0.5 nested delay: not yet moving
  EXPECT_EQ(a, 0.0f);
  Frame(0.3f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Frame(0.25f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsRestartAndYoyo) {
  int steps = 0;
  Sequence restart = tweens.NewSequence();
  restart.Append(To(a, 1, 0.5f)).Append(To(a, 2, 0.5f)).SetLoops(3).OnStepComplete([&] {
    ++steps;
  });
  Sequence yoyo = tweens.NewSequence();
  yoyo.Append(To(b, 1, 0.5f))
      .AppendCallback([this] { log.push_back("turn"); })
      .SetLoops(2, LoopType::Yoyo);

  Frame(0.75f);
  // At 0.75 s the second tween is halfway from 1 to 2.
  EXPECT_FLOAT_EQ(a, 1.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);  // yoyo: 0.25 s back from the top
  EXPECT_EQ(log, std::vector<std::string>{"turn"});
  Frame(0.5f);  // restart: second loop, 0.25 in; yoyo: done
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(b, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());
  // The way back reaches the callback's place again, at the turn, without a second call.
  EXPECT_EQ(log, std::vector<std::string>{"turn"});
  Frame(1.75f);  // 3.0: all done
  EXPECT_EQ(a, 2.0f);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(restart.IsActive());
}

TEST_F(SequenceTest, EndlessSequenceKeepsGoingAndKillStopsItsTweens) {
  int kills = 0;
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.25f).OnKill([&] { ++kills; })).Append(To(a, 0, 0.25f)).SetLoops(-1);
  // 3 s in all, six rounds of 0.5 s. The value must stay between 0 and 1 in whatever round it is.
  for (int i = 0; i < 100; ++i) Frame(0.03f);
  EXPECT_TRUE(s.IsActive());
  EXPECT_GE(a, 0.0f);
  EXPECT_LE(a, 1.0f);
  s.Kill();
  // Killing the sequence reaches its nested tweens: the OnKill counted here belongs to the first
  // of them.
  EXPECT_EQ(kills, 1);
  float frozen = a;
  Frame(0.1f);
  EXPECT_EQ(a, frozen);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, CompleteJumpsToTheEndAndRewindRestartReplay) {
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.5f))
      .AppendCallback([this] { log.push_back("mid"); })
      .Append(To(b, 1, 0.5f))
      .SetAutoKill(false)
      .OnComplete([this] { log.push_back("done"); });
  Frame(0.1f);
  // Auto-kill is off, so the sequence is still there to rewind and replay after this.
  s.Complete();  // nested callbacks are skipped, the sequence's own fires
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
  s.Rewind();
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  s.Restart();
  Frame(0.6f);
  EXPECT_EQ(a, 1.0f);
  // 0.6 s after the restart b is 0.1 / 0.5 = 0.2 of the way. This time the middle callback is
  // passed by playing, so it fires.
  EXPECT_FLOAT_EQ(b, 0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"done", "mid"}));
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsItSafely) {
  Sequence s = tweens.NewSequence();
  s.Append(To(a, 1, 0.2f))
      .AppendCallback([&] { s.Kill(); })
      .Append(To(b, 1, 0.2f))
      .OnComplete([this] { log.push_back("done"); });
  // The frame is long enough for both tweens, so b staying at 0 shows that the kill ends the walk
  // at once, within the same tick.
  Frame(1);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequence) {
  Sequence inner = tweens.NewSequence();
  inner.Append(To(a, 1, 0.25f)).Append(To(a, 2, 0.25f));
  Sequence outer = tweens.NewSequence();
  outer.AppendInterval(0.5f).Append(inner).Join(To(b, 4, 0.5f));
  // The inner sequence begins at 0.5 s and b joins it there. At 0.75 s the first inner tween has
  // just ended at 1 and b is halfway to 4.
  Frame(0.75f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  Frame(0.25f);
  EXPECT_EQ(a, 2.0f);
  EXPECT_EQ(b, 4.0f);
  EXPECT_FALSE(outer.IsActive());
}

}  // namespace
