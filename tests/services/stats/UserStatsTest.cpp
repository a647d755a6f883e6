/*
 * Checks the player statistics: what each milestone sends to the endpoint, which counters it moves
 * in the preferences, and how the vault file remembers milestones already sent. A test plays one
 * or more app starts against the same data folder, moves the wall clock by hand and then compares
 * reports, preferences and the file on disk. State carried from one start to the next is the point
 * of most cases, so the order of starts, waits and milestones matters. The later tests damage or
 * block the vault file and check what is recovered and what is sent again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "services/loader/ServicesRun.h"
#include "src/core/Log.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/stats/EventsVault.h"
#include "src/services/stats/UserStats.h"

namespace {

using servicestest::LogCapture;
using servicestest::ServicesRun;
using Tovrik::UserStats;

class StatsRun : public ServicesRun {
 protected:
  // One app start as the overlay makes it: the session telemetry, then the statistics.
  UserStats& AppStart() {
    StartRun();
    UserStats& stats = UserStats::GetInstance();
    stats.SetUserStatus();
    return stats;
  }
  // Holds the current run's reports alone: after another AppStart the earlier ones are gone, so
  // the counts in the tests are per run.
  std::vector<std::string> Reports() const { return telemetry->To(UserStats::kEndpoint); }
  // This run's reports of one milestone.
  std::size_t ReportsOf(const std::string& key) const {
    // Kept in a local because Reports() returns a new vector; begin and end must come from the
    // same one.
    const auto reports = Reports();
    return std::count_if(reports.begin(), reports.end(), [&](const std::string& target) {
      // The closing "&" makes the match exact: without it, Brawl_Complete_1 would also count
      // Brawl_Complete_10.
      return target.find("&Event_Name=" + key + "&") != std::string::npos;
    });
  }
  std::filesystem::path VaultFile() const { return DataDir() / Tovrik::EventsVault::kFileName; }
  std::vector<std::string> VaultOnDisk() const {
    std::ifstream in(VaultFile());
    return nlohmann::json::parse(in).get<std::vector<std::string>>();
  }
  // The caller convention of a one-time milestone.
  static void Milestone(const std::string& key) {
    auto& stats = UserStats::GetInstance();
    // Sending does not check the vault or record the key by itself, so the caller does both: look
    // first, send, then insert. Without this check a second call would report the milestone again.
    if (stats.IsKeyPresent(key)) return;
    stats.SendUnpaidPlayerProgressionStatus(key);
    stats.InsertKeyToEventsVault(key);
  }
  // Session time follows this clock. A negative value sets it back.
  static void Wait(double seconds) { engine::Process::Current().clock().AdvanceWallClock(seconds); }
};

TEST_F(StatsRun, FirstRunReportsGameOpenOutsideTheVault) {
  UserStats& stats = AppStart();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kSessionIdKey), 1);
  EXPECT_EQ(stats.Session_Id, 1);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  // The whole request is compared, which fixes the order of the parameters as well as their
  // values. The system version loses its blanks before it is percent-encoded, and both times are 0
  // because the clock has not moved since the start.
  const std::string expected =
      "/deepcairngp/send_unpaid_user_playerprogression_status?udid=" +
      engine::Process::Current().platform().DeviceId() + "&Event_Id=1&Session_Id=1&Os_Version=" +
      Tovrik::QueryText::PercentEncode(Tovrik::QueryText::RemoveBlanks(stats.Os_Version)) +
      "&Country=" + stats.Country +
      "&Language=English&Current_App_Version=1.0&Session_Time=0"
      "&Play_Time=0&Domain_Id=" +
      std::to_string(stats.Domain_Id) +
      "&Event_Name=game_open&Play_Start_Date=" + std::to_string(servicestest::kWallClock);
  EXPECT_EQ(reports[0], expected);
  // The first opening is remembered by a preference of its own instead of a vault key, so deleting
  // the vault does not bring it back.
  EXPECT_FALSE(stats.IsKeyPresent("game_open"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kFirstOpenKey), 1);

  // The second run does not report it again.
  AppStart();
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kSessionIdKey), 2);
}

TEST_F(StatsRun, PlayTimeGrowsByTheSessionTimeOfEachReport) {
  AppStart();
  Wait(30);
  Milestone("first_brawl_start");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kPlayTimeKey), 30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kCurrentSessionTimeKey), 30);
  Wait(60);
  Milestone("Brawl_Complete_1");
  // Each report adds the session time gained since the last one: 30, then 90 - 30 = 60, which
  // makes 90. Adding the full session time again would give 120.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kPlayTimeKey), 90);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[2].find("&Event_Id=3&"), std::string::npos);
  EXPECT_NE(reports[2].find("&Session_Time=90&Play_Time=90&"), std::string::npos);

  // The next session adds to the play time; its session time starts at 0.
  AppStart();
  Wait(10);
  Milestone("daily_task_open");
  // 90 from the first session plus 10 from this one, while Session_Time has started over.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kPlayTimeKey), 100);
  EXPECT_NE(Reports().back().find("&Session_Time=10&Play_Time=100&"), std::string::npos);
}

TEST_F(StatsRun, AClockThatGoesBackNeverShrinksThePlayTime) {
  AppStart();
  Wait(40);
  Milestone("a");
  // The clock now stands 60 seconds before the session began. Session time is reported as 0 and
  // the play time stays at 40.
  Wait(-100);
  Milestone("b");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kPlayTimeKey), 40);
  EXPECT_NE(Reports().back().find("&Session_Time=0&"), std::string::npos);
}

TEST_F(StatsRun, OnlyTheFirstSessionsReportButKeysAreStillRecorded) {
  for (int run = 1; run <= 5; ++run) AppStart();
  // Read before the session 5 milestone, so the later comparison with eventId + 1 shows that
  // session 5 used one number and session 6 none.
  const int eventId = engine::PlayerPrefs::GetInt(UserStats::kEventIdKey);
  Milestone("first_sniper_open");
  EXPECT_EQ(Reports().size(), 1u);  // session 5 still reports

  AppStart();  // session 6
  Milestone("daily_task_open");
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kEventIdKey), eventId + 1);
  EXPECT_TRUE(UserStats::GetInstance().IsKeyPresent("daily_task_open"));
}

TEST_F(StatsRun, RemoteLimitOfZeroSilencesTheEndpoint) {
  // The steps of AppStart are spelled out here because the limit has to be in place before
  // SetUserStatus, which would otherwise send game_open. The configuration is written before the
  // run, then Init and 1.5 seconds let it arrive.
  WriteRemoteConfig(R"({"playerProgressMaxSessionId": 0})");
  StartRun();
  Tovrik::FirebaseManager::GetInstance().Init();
  Advance(1.5f);
  UserStats::GetInstance().SetUserStatus();
  Milestone("first_brawl_start");
  EXPECT_TRUE(Reports().empty());
  // A report that is held back uses up no event number.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UserStats::kEventIdKey), 0);
}

TEST_F(StatsRun, OneTimeEventsHoldAcrossRunsUntilTheVaultIsDeleted) {
  AppStart();
  Milestone("first_sniper_open");
  Milestone("first_sniper_open");
  Milestone("BuyProduct_1");
  EXPECT_EQ(VaultOnDisk(), (std::vector<std::string>{"first_sniper_open", "BuyProduct_1"}));

  AppStart();
  Milestone("first_sniper_open");
  Milestone("daily_task_open");
  // The one report is daily_task_open; first_sniper_open was found in the vault saved by the
  // previous run.
  EXPECT_EQ(Reports().size(), 1u);
  EXPECT_EQ(UserStats::GetInstance().EventsVaultList(),
            (std::vector<std::string>{"first_sniper_open", "BuyProduct_1", "daily_task_open"}));
  // A key inserted twice is kept once.
  UserStats::GetInstance().InsertKeyToEventsVault("daily_task_open");
  EXPECT_EQ(VaultOnDisk().size(), 3u);

  // A missing vault counts as empty, even though saving keeps a copy beside it: the copy serves a
  // damaged vault, not a deleted one. The milestone is therefore sent again.
  std::filesystem::remove(VaultFile());
  AppStart();
  Milestone("first_sniper_open");
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(StatsRun, AnInterruptedWriteLosesNoRecordedKey) {
  AppStart();
  Milestone("first_sniper_open");
  Milestone("daily_task_open");
  // A crash mid-write leaves a partial temporary file beside the vault.
  std::ofstream(VaultFile().string() + ".tmp") << R"(["first_sniper_open","dai)";
  // Loading ignores the partial temporary file and reads the vault itself. The next save replaces
  // the leftover and leaves no temporary file behind.
  AppStart();
  EXPECT_TRUE(UserStats::GetInstance().IsKeyPresent("first_sniper_open"));
  EXPECT_TRUE(UserStats::GetInstance().IsKeyPresent("daily_task_open"));
  Milestone("BuyProduct_1");
  EXPECT_EQ(VaultOnDisk().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(VaultFile().string() + ".tmp"));
}

TEST_F(StatsRun, AFailedSaveLeavesThePreviousVault) {
  AppStart();
  Milestone("first_sniper_open");
  // The temporary file cannot be made: the save fails and the vault on disk stays whole.
  std::filesystem::create_directory(VaultFile().string() + ".tmp");
  LogCapture log;
  Milestone("daily_task_open");
  // Disk and memory differ after the failed save: the file has the old key alone, while the run
  // knows both and will not send the second again.
  EXPECT_EQ(VaultOnDisk(), std::vector<std::string>{"first_sniper_open"});
  EXPECT_TRUE(UserStats::GetInstance().IsKeyPresent("daily_task_open"));  // for this run
  EXPECT_EQ(log.Count("could not write the events vault"), 1);
}

TEST_F(StatsRun, ADamagedVaultIsKeptAsideAndItsKeysRecovered) {
  // Damaged by hand, with no copy beside it: what is still readable is kept.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"(["first_sniper_open", "daily_task_open", "Buy)",
       {"first_sniper_open", "daily_task_open"}},
      {R"({"keys": 1})", {}},
  };
  for (const auto& [damaged, recovered] : cases) {
    // Without this, a copy from the previous pass could supply the keys and hide what is read from
    // the damaged text. The first text is cut inside its third entry, so two keys survive; the
    // second is valid JSON but no array and gives none.
    std::filesystem::remove(VaultFile().string() + ".bak");
    // No AppStart has come before the first pass, so the folder is made here.
    std::filesystem::create_directories(DataDir());
    std::ofstream(VaultFile()) << damaged;
    LogCapture log;
    AppStart();
    EXPECT_EQ(UserStats::GetInstance().EventsVaultList(), recovered) << damaged;
    EXPECT_EQ(log.Count("events vault"), 1) << damaged;
    std::ifstream aside(VaultFile().string() + ".damaged");
    std::stringstream kept;
    kept << aside.rdbuf();
    EXPECT_EQ(kept.str(), damaged);
    // The start itself writes the recovered keys back as a whole vault, before a milestone is
    // recorded.
    EXPECT_EQ(VaultOnDisk(), recovered);
    Milestone("first_sniper_open");
    // A recovered key stays silent; a lost one is sent once more.
    EXPECT_EQ(ReportsOf("first_sniper_open"), recovered.empty() ? 1u : 0u) << damaged;
  }
  // Damaged after saves of this build: the copy beside it gives every key back, nothing is sent
  // again.
  std::filesystem::remove(VaultFile());
  AppStart();
  Milestone("first_sniper_open");
  Milestone("daily_task_open");
  // These bytes hold no readable key, so both keys can come only from the copy.
  std::ofstream(VaultFile(), std::ios::trunc) << "\x01\x02";
  AppStart();
  Milestone("first_sniper_open");
  Milestone("daily_task_open");
  EXPECT_EQ(ReportsOf("first_sniper_open") + ReportsOf("daily_task_open"), 0u);
  EXPECT_EQ(VaultOnDisk(), (std::vector<std::string>{"first_sniper_open", "daily_task_open"}));
  // Entries that are not texts are skipped, the rest kept.
  std::ofstream(VaultFile()) << R"(["a", 3, "b", "a"])";
  AppStart();
  // The repeated "a" is dropped as well, and the first order stays.
  EXPECT_EQ(UserStats::GetInstance().EventsVaultList(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(StatsRun, AVaultThatCannotBeReadIsLeftAloneAndNothingIsSentAgain) {
  // A folder in place of the vault: it may stand for any file the game cannot read.
  std::filesystem::create_directories(VaultFile() / "inside");
  LogCapture log;
  AppStart();
  EXPECT_EQ(log.Count("cannot be read"), 1);
  Milestone("first_sniper_open");
  // With an unreadable vault the game cannot tell what was already sent, so it holds the milestone
  // back. This differs from a damaged vault, where a key that was not recovered is sent again.
  // Counting by key leaves out game_open, which has its own preference.
  EXPECT_EQ(ReportsOf("first_sniper_open"), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(VaultFile() / "inside"));
  EXPECT_FALSE(std::filesystem::exists(VaultFile().string() + ".bak"));
}

// No log line of a start-up, a report or an event carries the device id.
TEST_F(StatsRun, NoDeviceIdInAnyLogLine) {
  LogCapture log;
  StartRun();
  Log::SetLoggingEnabled(true);
  const std::string udid = engine::Process::Current().platform().DeviceId();
  // An empty id would be found at position 0 of any line and fail the loop below for the wrong
  // reason.
  ASSERT_FALSE(udid.empty());
  LoadHome();
  Advance(4.5f);
  Milestone("first_brawl_start");
  Tovrik::FirebaseManager::GetInstance().LogAnalyticsEvent("UnderwaterHuntPlay");
  ASSERT_FALSE(log.Lines().empty());
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find(udid), std::string::npos) << line;
  // Shows that reports, which do carry the id, were sent while the log was captured; otherwise the
  // loop would prove little.
  EXPECT_FALSE(Reports().empty());
}

}  // namespace
