/*
 * Checks the logging widget by reading back the lines it writes. Each test captures log output,
 * calls a static function and counts matching lines, with the clock and stored stamps setting the
 * expected day numbers. Logging is switched on before each test, because the last one turns it
 * off.
 */
#include "src/shell/widgets/Test.h"

#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class TestBehaviourTest : public settingstest::ShellRun {
 protected:
  void SetUp() override {
    StartRun();
    Log::SetLoggingEnabled(true);
  }
  static constexpr int kDay = 24 * 3600;
};

// The stamp is noon UTC, so zones less than twelve hours away give the same date.
TEST_F(TestBehaviourTest, DatePartsAreLogged) {
  settingstest::LogLines logs;
  ::Test::ShowDateTime(1709294400);  // 2024-03-01
  EXPECT_EQ(logs.Count("Day :1"), 1);
  EXPECT_EQ(logs.Count("Mon :3"), 1);
  EXPECT_EQ(logs.Count("Year :2024"), 1);
}

// A last stamp of now gives difference 0 and leaves the first-open stamp unwritten. Three days
// back gives 3, and a first open twelve days ago gives day 12.
TEST_F(TestBehaviourTest, RetentionDayIsLoggedOnlyOnANewDay) {
  const auto now = static_cast<int>(AppDelegate::GetTime());
  engine::PlayerPrefs::SetInt("lastTimeRetentionTimeStamp", now);
  {
    settingstest::LogLines logs;
    ::Test::SetGameRetentionData();
    EXPECT_EQ(logs.Count("lastRetentionDayDiff :0"), 1);
    EXPECT_EQ(logs.Count("retentionDay"), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("firstOpenTimeStamp"));
  }
  engine::PlayerPrefs::SetInt("lastTimeRetentionTimeStamp", now - 3 * kDay);
  engine::PlayerPrefs::SetInt("firstOpenTimeStamp", now - 12 * kDay);
  settingstest::LogLines logs;
  ::Test::SetGameRetentionData();
  EXPECT_EQ(logs.Count("lastRetentionDayDiff :3"), 1);
  EXPECT_EQ(logs.Count("retentionDay12"), 2);  // the day and the event name
  // Without a first-open stamp the call stores the current time and reports day 00.
  engine::PlayerPrefs::DeleteKey("firstOpenTimeStamp");
  ::Test::SetGameRetentionData();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("firstOpenTimeStamp", 0), now);
  EXPECT_EQ(logs.Count("retentionEventNameretentionDay00"), 1);
}

TEST_F(TestBehaviourTest, SilentWithLoggingOff) {
  Log::SetLoggingEnabled(false);
  settingstest::LogLines logs;
  ::Test::ShowDateTime(0);
  EXPECT_EQ(logs.Count("Year :"), 0);
}

}  // namespace
