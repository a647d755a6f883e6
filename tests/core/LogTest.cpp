/*
 * Checks that Log writes nothing until its switch is on, and that the switch ends with the run.
 */
#include <gtest/gtest.h>

#include "core/CoreRun.h"
#include "src/core/Log.h"

namespace {

using shelltest::CoreRun;
using shelltest::LogCapture;

class LogRun : public CoreRun {};

TEST_F(LogRun, SilentUntilTheSwitchIsOn) {
  LogCapture log;
  EXPECT_FALSE(Log::LOGGING_ENABLED());
  Log::L("quiet info");
  Log::E("quiet error");
  Log::F("quiet {0} {1}", "formatted", 3);
  // The shared word "quiet" lets one count cover all three calls.
  EXPECT_EQ(log.Count("quiet"), 0);

  Log::SetLoggingEnabled(true);
  Log::L("loud info");
  Log::E("loud error");
  Log::F("loud {0} {1}", "formatted", 3);
  EXPECT_EQ(log.Count("loud info"), 1);
  EXPECT_EQ(log.Count("loud error"), 1);
  EXPECT_EQ(log.Count("loud formatted 3"), 1);

  // The switch belongs to the run.
  Restart();
  EXPECT_FALSE(Log::LOGGING_ENABLED());
}

// A plain TEST without the fixture, so no run is started before Log looks for its switch.
TEST(LogWithoutRun, IsSilentAndSafe) {
  LogCapture log;
  EXPECT_FALSE(Log::LOGGING_ENABLED());
  Log::L("no run");
  EXPECT_EQ(log.Count("no run"), 0);
}

}  // namespace
