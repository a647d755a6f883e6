// The frame rate a game asks for: the window host's frame budget, and headless runs that keep
// their fixed simulated frames whatever is asked.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using std::chrono::microseconds;

class FramePacingTest : public CoreFixture {};

TEST(FrameBudget, IsOneSecondOverTheRateAndTheDefaultRateWhenNoneIsSet) {
  struct Case {
    int rate;
    microseconds budget;
  } cases[] = {
      {30, microseconds(33333)},  {60, microseconds(16666)}, {120, microseconds(8333)},
      {1, microseconds(1000000)}, {0, microseconds(16666)},  {-1, microseconds(16666)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::Application::FrameBudget(c.rate), c.budget) << "rate " << c.rate;
}

TEST_F(FramePacingTest, TheTargetRateIsTheRunsOwnAndStartsUnset) {
  auto& app = engine::Application::Current();
  EXPECT_LE(app.targetFrameRate, 0);
  app.targetFrameRate = 30;
  EXPECT_EQ(engine::Application::Current().targetFrameRate, 30);
  EXPECT_EQ(engine::Application::Current().FrameBudget(), microseconds(33333));

  // The next run starts from the host's default again.
  engine::Process::End();
  SetUp();
  EXPECT_LE(engine::Application::Current().targetFrameRate, 0);
}

TEST_F(FramePacingTest, HeadlessRunsKeepTheirFixedFramesWhateverRateIsAsked) {
  engine::Application::Current().targetFrameRate = 30;
  engine::HostOptions options;
  options.headless = true;
  options.runSeconds = 1.0;
  options.audio = false;
  auto& clock = engine::Process::Current().clock();
  const auto before = clock.frameCount();
  engine::Host host(options);
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(clock.frameCount() - before, 60);  // 1/60 s simulated frames, not 30 a second
  EXPECT_NEAR(engine::Process::Current().clock().unscaledTime(), 1.0, 1e-6);
}

}  // namespace
