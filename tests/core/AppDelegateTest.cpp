/*
 * Pins down the static helpers of AppDelegate and the state it keeps per run. The plain TEST cases
 * cover functions that need no run: splitting, pacing, day counts and time conversion. The TEST_F
 * cases work through CoreRun, which starts a run with a fixed clock and a fresh data folder; they
 * set preferences, call AppDelegate and, where persistence matters, Restart and look again.
 * Preferences survive a Restart because the folder is kept, while the AppDelegate instance does
 * not.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "core/CoreRun.h"
#include "src/core/AppDelegate.h"
#include "src/core/DeveloperSettings.h"
#include "src/core/TagManager.h"

namespace {

using engine::PlayerPrefs;
using shelltest::CoreRun;

// "a;;b;c" on ";;" must give "b;c" as one piece: a split on any character of the separator would
// cut it again. An empty separator leaves the text whole.
TEST(AppDelegateSplit, DropsEmptyPiecesAndSplitsOnTheWholeSeparator) {
  struct Case {
    std::string text, separator;
    std::vector<std::string> pieces;
  };
  const std::vector<Case> cases = {
      {"1,,2", ",", {"1", "2"}},
      {",a,", ",", {"a"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"1,2;3,4", ";", {"1,2", "3,4"}},
      {"a;;b;c", ";;", {"a", "b;c"}},
      {"abc", "", {"abc"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString(c.text, c.separator), c.pieces)
        << "\"" << c.text << "\" on \"" << c.separator << "\"";
  }
}

// The result is text, and "-1" stands for no digits; a later run such as the 7 in "abc25def7" is
// ignored.
TEST(AppDelegateSplit, FirstRunOfDigits) {
  EXPECT_EQ(AppDelegate::SplitNumberAfterString("abc25def7"), "25");
  EXPECT_EQ(AppDelegate::SplitNumberAfterString("7"), "7");
  EXPECT_EQ(AppDelegate::SplitNumberAfterString("no digits"), "-1");
  EXPECT_EQ(AppDelegate::SplitNumberAfterString(""), "-1");
}

// A pair "a,b" is due at level a and then at a + b, a + 2b and so on: "3,4" gives 3, 7, 11, 15,
// and 4 is not due though it equals b. With b = 0, level a is the one time. Spaces around the
// numbers are accepted.
TEST(AppDelegatePacing, FirstAtLevelAThenEveryB) {
  struct Case {
    std::string pair;
    std::vector<int> due, notDue;
  };
  const std::vector<Case> cases = {
      {"1,0", {1}, {0, 2, 3, 10}},          {"3,4", {3, 7, 11, 15}, {1, 2, 4, 5, 6, 8}},
      {"0,2", {2, 4, 6}, {0, 1, 3, 5}},  // a = 0 never matches by equality
      {"5,20", {5, 25, 45}, {1, 4, 6, 24}}, {" 2 , 3 ", {2, 5, 8}, {3, 4}},
  };
  for (const auto& c : cases) {
    for (int level : c.due) {
      EXPECT_TRUE(AppDelegate::CheckTagManagerStringTagStatus(level, c.pair))
          << c.pair << " at " << level;
    }
    for (int level : c.notDue) {
      EXPECT_FALSE(AppDelegate::CheckTagManagerStringTagStatus(level, c.pair))
          << c.pair << " at " << level;
    }
  }
}

// At level 3, "3,x" would be due if the first number alone counted. "99999999999" does not fit an
// int and must come back as not due rather than as an exception.
TEST(AppDelegatePacing, MalformedPairIsNeverDueAndDoesNotThrow) {
  for (const std::string bad : {"", "5", "a,b", "1;2", ",", "3,x", "99999999999,1"}) {
    EXPECT_FALSE(AppDelegate::CheckTagManagerStringTagStatus(3, bad)) << bad;
  }
}

// The count is signed, to minus from, so each row is checked both ways. Dates are written day,
// month, year: 1 January 2024 to 1 January 2025 spans a leap day, hence 366.
TEST(AppDelegateDays, DifferenceTable) {
  struct Case {
    Date from, to;
    int days;
  };
  const std::vector<Case> cases = {
      {{28, 2, 2024}, {1, 3, 2024}, 2},                                     // leap year
      {{28, 2, 2023}, {1, 3, 2023}, 1},  {{28, 2, 1900}, {1, 3, 1900}, 1},  // century, not leap
      {{28, 2, 2000}, {1, 3, 2000}, 2},                                     // 400-year leap
      {{31, 12, 2023}, {1, 1, 2024}, 1}, {{1, 1, 2024}, {1, 1, 2025}, 366},
      {{5, 6, 2024}, {5, 6, 2024}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(c.from, c.to), c.days);
    EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(c.to, c.from), -c.days);
  }
}

TEST(AppDelegateDays, AgreesWithTheCalendarOverRandomDates) {
  using namespace std::chrono;
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> dayOffset(-80000, 80000);  // about 1750 to 2190
  // chrono's day and month convert to unsigned but not straight to int, hence the double casts.
  const auto toDate = [](sys_days day) {
    const year_month_day ymd(day);
    return Date{static_cast<int>(static_cast<unsigned>(ymd.day())),
                static_cast<int>(static_cast<unsigned>(ymd.month())), static_cast<int>(ymd.year())};
  };
  for (int i = 0; i < 2000; ++i) {
    const sys_days a{days{dayOffset(gen)}};
    const sys_days b{days{dayOffset(gen)}};
    ASSERT_EQ(AppDelegate::GetNumberOfDaysDifference(toDate(a), toDate(b)), (b - a).count());
  }
}

TEST(AppDelegateTime, UnixConversionsDropTheFraction) {
  // A fraction of 0.75 tells dropping from rounding, which would give the next second.
  const auto when = AppDelegate::ConvertFromUnixTimestamp(shelltest::kWallClock + 0.75);
  EXPECT_EQ(AppDelegate::GetUnixTimstamp(when), shelltest::kWallClock);
  EXPECT_EQ(AppDelegate::GetUnixTimstamp(AppDelegate::ConvertFromUnixTimestamp(0)), 0);
  // Past 2038 the seconds still fit.
  EXPECT_EQ(AppDelegate::GetUnixTimstamp(AppDelegate::ConvertFromUnixTimestamp(4102444800.0)),
            4102444800LL);

  const Date day = Date::FromUnixTime(shelltest::kWallClock);
  EXPECT_EQ(day.d, 1);
  EXPECT_EQ(day.m, 3);
  EXPECT_EQ(day.y, 2024);
  // Thirteen hours back crosses midnight, so the difference is one day although less than 24 hours
  // passed: dates are compared, not elapsed time.
  const Date before = Date::FromUnixTime(shelltest::kWallClock - 13 * 3600);  // 29 Feb, 23:00
  EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(before, day), 1);
}

class AppDelegateRun : public CoreRun {};

TEST_F(AppDelegateRun, GetTimeIsTheRunsWallClock) {
  EXPECT_EQ(AppDelegate::GetTime(), engine::Process::Current().clock().NowUnix());
  // Moving the clock a day and comparing again catches a GetTime that kept its first value.
  engine::Process::Current().clock().AdvanceWallClock(86400);
  EXPECT_EQ(AppDelegate::GetTime(), engine::Process::Current().clock().NowUnix());
}

TEST_F(AppDelegateRun, InitialValuesAndOneInstancePerRun) {
  AppDelegate& app = AppDelegate::sharedManager();
  EXPECT_EQ(&app, &AppDelegate::sharedManager());
  EXPECT_EQ(app.startPanelIndex, -1);
  EXPECT_EQ(app.startProductId, 2808);
  EXPECT_EQ(app.gameCountToNextLevel, 10);
  EXPECT_EQ(app.maxLevel, 124);
  EXPECT_EQ(app.snipeBackToHomeCount, -1);
  EXPECT_EQ(app.selectedBattleTest, 5);
  EXPECT_TRUE(app.isVillageLevelBattleLevelSame);
  EXPECT_TRUE(app.allSessionSnipeLoad);
  EXPECT_EQ(app.animalName, "Shark");
  EXPECT_EQ(app.lastInAppClass, "lastInAppClass");
  EXPECT_EQ(app.deviceOS, "0");
  EXPECT_EQ(app.deviceName, "0");
  EXPECT_EQ(app.deviceModel, "0");
  EXPECT_TRUE(app.isPortraitEnable);
  EXPECT_EQ(AppDelegate::GetAndroidOSVersion(), -1);

  // The state is the run's: the next run starts from the initial values.
  app.startPanelIndex = 104;
  app.selectedSharkId = 2810;
  // app refers to the ended run's instance, so from here on sharedManager is called afresh.
  Restart();
  EXPECT_EQ(AppDelegate::sharedManager().startPanelIndex, -1);
  EXPECT_EQ(AppDelegate::sharedManager().selectedSharkId, 0);
}

TEST_F(AppDelegateRun, DeviceStringsComeFromThePreferences) {
  PlayerPrefs::SetString("deviceOsVersion", "Linux 6");
  PlayerPrefs::SetString("deviceName", "desk");
  Restart();
  EXPECT_EQ(AppDelegate::sharedManager().deviceOS, "Linux 6");
  EXPECT_EQ(AppDelegate::sharedManager().deviceName, "desk");
  EXPECT_EQ(AppDelegate::sharedManager().deviceModel, "0");
}

TEST_F(AppDelegateRun, BucketRule) {
  EXPECT_EQ(AppDelegate::GetDomainType(), DomainType::A);  // absent
  // In this table the even buckets above 0 are B; the odd ones and 0 are A, the same as with no
  // bucket stored.
  const std::vector<std::pair<int, DomainType>> cases = {{0, DomainType::A}, {1, DomainType::A},
                                                         {2, DomainType::B}, {3, DomainType::A},
                                                         {4, DomainType::B}, {7, DomainType::A}};
  for (const auto& [bucket, type] : cases) {
    PlayerPrefs::SetInt("DomainId", bucket);
    EXPECT_EQ(AppDelegate::GetDomainType(), type) << "bucket " << bucket;
  }
}

TEST_F(AppDelegateRun, LevelCountersDefaultAndPersist) {
  EXPECT_EQ(AppDelegate::GetCurrentBrawlLevel(), 1);
  EXPECT_EQ(AppDelegate::GetCurrentSniperLevel(), 1);
  EXPECT_EQ(AppDelegate::GetProductBoughtCount(), 0);
  EXPECT_EQ(AppDelegate::GetCurrentUserName(), "");
  AppDelegate::SetCurrentBrawlLevel(4);
  AppDelegate::SetCurrentSniperLevel(9);
  AppDelegate::SetProductBoughtCount(2);
  Restart();
  // Some values are read by key as well as through the getter, which fixes the names under which
  // they are stored.
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentBrawlLevel"), 4);
  EXPECT_EQ(AppDelegate::GetCurrentBrawlLevel(), 4);
  EXPECT_EQ(AppDelegate::GetCurrentSniperLevel(), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("ProductBuyCount"), 2);
}

TEST_F(AppDelegateRun, ChineseBuildFlagIsDerivedOnceThenStored) {
  AppDelegate& app = AppDelegate::sharedManager();
  EXPECT_FALSE(app.IsChineseVersion());  // "com.deepfin.game" holds no "cn"
  EXPECT_TRUE(PlayerPrefs::HasKey("IsChineseVersion"));
  // The -1 default tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("IsChineseVersion", -1), 0);
  // A stored 1 that contradicts the application id must win: the flag is read back, not derived
  // again.
  PlayerPrefs::SetInt("IsChineseVersion", 1);
  EXPECT_TRUE(app.IsChineseVersion());
  EXPECT_EQ(app.isChineseVersion, 1);
}

TEST_F(AppDelegateRun, InterstitialPacingTakesTheLastPairStartedAtOrBelowTheLevel) {
  auto remote = std::make_shared<shelltest::FakeRemoteConfig>();
  // Each pair rules from its first level until the next begins. Levels 1 to 9 use "1,1" and are
  // due each time; from 10 on, "10,2" gives 10, 12, 14, and 11 is not due though "1,1" would allow
  // it.
  remote->values["SnipeInterestitialAdModifier"] = std::string("1,1;10,2");
  TagManager::SetRemoteConfigSource(remote);
  // The level tested is the stored 0-based Sniper level + 1.
  const std::vector<std::pair<int, bool>> cases = {{1, true},   {2, true},   {9, true},
                                                   {10, true},  {11, false}, {12, true},
                                                   {13, false}, {14, true}};
  for (const auto& [level, due] : cases) {
    PlayerPrefs::SetInt("LSLevel", level - 1);
    EXPECT_EQ(AppDelegate::CheckTagManagerStringInterestitialTagStatus(), due) << "level " << level;
  }

  // The default "1,1" shows the ad after every level.
  TagManager::SetRemoteConfigSource(nullptr);
  for (int level = 1; level <= 5; ++level) {
    PlayerPrefs::SetInt("LSLevel", level - 1);
    EXPECT_TRUE(AppDelegate::CheckTagManagerStringInterestitialTagStatus());
  }
}

// Asking for the mode can also write the Sniper level: the number after the code word is 1-based
// and "LSLevel" 0-based, so "quilmo25" stores 24. A trailing r selects the loop mode. A rejected
// name must leave the level alone.
TEST_F(AppDelegateRun, DeveloperModeFromTheTypedName) {
  struct Case {
    std::string name;
    DeveloperMode mode;
    int sniperLevel;  // "LSLevel" afterwards; it starts at 40
  };
  const std::vector<Case> cases = {
      {"quilmo", DeveloperMode::quilmo, 40},
      {"quilmo25", DeveloperMode::quilmoLv, 24},
      {"quilmo25r", DeveloperMode::quilmoLvLoop, 24},
      {"xquilmo7", DeveloperMode::quilmoLv, 6},  // the code word may stand anywhere
      {"Quilmo25", DeveloperMode::Normal, 40},   // case-sensitive
      {"quilmoabc", DeveloperMode::Normal, 40},  // no number: level unchanged
      {"quilmo0", DeveloperMode::Normal, 40},    // no level 0
      {"quilmo99999999999", DeveloperMode::Normal, 40},
      {"diver12", DeveloperMode::Normal, 40},
      {"", DeveloperMode::Normal, 40},
  };
  for (const auto& c : cases) {
    // Reset for each row, since an earlier one may have changed it; the mode is then asked for
    // before the level is checked, as that call does the write.
    PlayerPrefs::SetInt("LSLevel", 40);
    PlayerPrefs::SetString("username", c.name);
    EXPECT_EQ(AppDelegate::GetCurrentDeveloperMode(), c.mode) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("LSLevel"), c.sniperLevel) << c.name;
  }
}

TEST_F(AppDelegateRun, DeveloperCodeWordIsASetting) {
  DeveloperSettings::Current().SetCodeWord("kelpie");
  PlayerPrefs::SetString("username", "quilmo");
  EXPECT_EQ(AppDelegate::GetCurrentDeveloperMode(), DeveloperMode::Normal);
  PlayerPrefs::SetString("username", "kelpie");
  EXPECT_EQ(AppDelegate::GetCurrentDeveloperMode(), DeveloperMode::quilmo);
  PlayerPrefs::SetString("username", "kelpie3r");
  EXPECT_EQ(AppDelegate::GetCurrentDeveloperMode(), DeveloperMode::quilmoLvLoop);
  EXPECT_EQ(PlayerPrefs::GetInt("LSLevel"), 2);

  // An empty code word switches the mode off.
  DeveloperSettings::Current().SetCodeWord("");
  EXPECT_EQ(AppDelegate::GetCurrentDeveloperMode(), DeveloperMode::Normal);

  // Each run reads the setting again; the built-in default is the original word.
  Restart();
  PlayerPrefs::SetString("username", "quilmo");
  EXPECT_EQ(AppDelegate::GetCurrentDeveloperMode(), DeveloperMode::quilmo);
}

}  // namespace
