/*
 * Starts the analytics facade on a simulated clock and checks what it sends, stores and fetches.
 * Init counts the session, then waits for the dependency check; once that passes, the service is
 * on, events are accepted and the remote fetch begins, and its end starts attribution. After 0.5 s
 * the service is on with the fetch still running, and after 1.5 s both are done, so tests stop at
 * either point to look at the state in between. Several starts can share one data folder, which is
 * how stored counters, dates and activated remote values are carried from one start to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "services/loader/ServicesRun.h"
#include "src/core/Constants.h"
#include "src/core/TagManager.h"
#include "src/services/analytics/FirebaseManager.h"

namespace {

using servicestest::kDay;
using servicestest::kWallClock;
using servicestest::LogCapture;
using servicestest::ServicesRun;
using Tovrik::DependencyStatus;
using Tovrik::FetchStatus;
using Tovrik::FirebaseManager;

// Adds an app start and a count of attribution starts to the shared services run. Tests that must
// change something between StartRun and Init spell those steps out instead of calling AppStart.
class AnalyticsRun : public ServicesRun {
 protected:
  // One app start at `wallClock`: the facade's Init and enough frames for the dependency check
  // and the fetch.
  void AppStart(std::int64_t wallClock = kWallClock) {
    StartRun(wallClock);
    // Set after StartRun and before Init, so that the callback is in place when the fetch ends.
    FirebaseManager::GetInstance().startAttribution = [this] { ++attributionStarts; };
    FirebaseManager::GetInstance().Init();
    Advance(1.5f);
  }
  // Keeps the events whose name begins with "retentionDay", in the order sent. The recorded events
  // are those of the current run, so an earlier start's event does not show up again.
  std::vector<std::string> RetentionEvents() const {
    std::vector<std::string> out;
    for (const auto& name : analytics->EventNames())
      if (name.rfind("retentionDay", 0) == 0) out.push_back(name);
    return out;
  }
  // Adds up over all starts within one test; a test with several starts sets it back to 0 itself.
  int attributionStarts = 0;
};

TEST_F(AnalyticsRun, FirstStartCountsStartsTheServiceAndFetches) {
  AppStart();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SessionCounter), 1);
  // The first-open time is the wall clock in whole seconds and is the base for the retention day.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FirebaseManager::kFirstOpenKey), kWallClock);
  EXPECT_EQ(analytics->EventNames(), (std::vector<std::string>{"app_open", "retentionDay00"}));
  EXPECT_TRUE(analytics->collectionEnabled());
  EXPECT_EQ(analytics->sessionTimeoutMinutes(), 30);
  EXPECT_TRUE(FirebaseManager::GetInstance().IsInitiated());
  EXPECT_TRUE(TagManager::IsInitiated());

  const auto& defaults = remote->defaults();
  // The order of the defaults counts too: the first, second and last entries are checked by
  // position.
  ASSERT_EQ(defaults.size(), 41u);
  EXPECT_EQ(defaults.front().first, "adSearchOrder2");
  EXPECT_EQ(std::get<std::string>(defaults.front().second), "701");
  EXPECT_EQ(std::get<std::int64_t>(defaults[1].second), 1);  // HomeCrossPromoStatus
  EXPECT_EQ(defaults.back().first, "ChestPanel");
  // This key must have no registered default.
  for (const auto& [key, value] : defaults) EXPECT_NE(key, "UnlockWithPercentageStartLevel");
  EXPECT_EQ(remote->fetches(), 1);
  // Zero means that a cached result is never fresh enough, so each fetch asks for new values.
  EXPECT_EQ(remote->lastCacheExpiration(), 0);
  EXPECT_EQ(remote->activations(), 1);
  EXPECT_EQ(attributionStarts, 1);
}

// Day offsets of successive app starts on one data folder and the retention event each sends.
TEST_F(AnalyticsRun, RetentionEventAtMostOncePerCalendarDay) {
  // One app start: its offset from the first in seconds and the retention event it sends, with no
  // value meaning none.
  struct Start {
    std::int64_t at;
    std::optional<std::string> event;
  };
  // The number in the name is the days since the first open, so 12 days and one hour gives 12.
  // Days without a start are not made up for: after day 7 comes day 10.
  const std::vector<Start> starts = {
      {0, "retentionDay00"},
      {2 * 3600, std::nullopt},  // later the same day
      {kDay, "retentionDay01"},
      {kDay + 60, std::nullopt},
      {7 * kDay, "retentionDay07"},
      {10 * kDay, "retentionDay10"},
      {12 * kDay + 3600, "retentionDay12"},
  };
  int run = 0;
  for (const auto& start : starts) {
    // All starts use the same data folder, so the first-open time and the last event's day are
    // read back from the store.
    AppStart(kWallClock + start.at);
    ++run;
    const auto events = RetentionEvents();
    if (start.event) {
      EXPECT_EQ(events, std::vector<std::string>{*start.event}) << "start " << run;
    } else {
      EXPECT_TRUE(events.empty()) << "start " << run;
    }
    // Every start counts as a session, including those that send no retention event.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SessionCounter), run);
  }
  // Later starts leave the first-open time alone; overwriting it would set the day number back to
  // 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FirebaseManager::kFirstOpenKey), kWallClock);
}

TEST_F(AnalyticsRun, EventsAreDroppedUntilTheServiceIsOnAndDotsBecomeUnderscores) {
  StartRun();
  auto& manager = FirebaseManager::GetInstance();
  manager.Init();
  // Sent before the dependency check has answered. It is dropped and not queued, as the total of
  // four events below shows.
  manager.LogAnalyticsEvent("too.early");
  Advance(0.5f);
  manager.LogAnalyticsEvent("level.1");
  // Dots are replaced in the event name, the parameter name and the text value alike, so the
  // product id arrives as com_deepfin_coins1_99.
  manager.LogAnalyticsEvent("iap.Purchase", "product.id", "com.deepfin.coins1.99");
  const auto& events = analytics->events();
  ASSERT_EQ(events.size(), 4u);  // app_open, retentionDay00, then the two
  EXPECT_EQ(events[2].name, "level_1");
  EXPECT_EQ(events[3].name, "iap_Purchase");
  ASSERT_EQ(events[3].params.size(), 1u);
  EXPECT_EQ(events[3].params[0].name, "product_id");
  EXPECT_EQ(std::get<std::string>(events[3].params[0].value), "com_deepfin_coins1_99");
}

TEST_F(AnalyticsRun, EventsAreAppendedToTheDataFolderAsJsonLines) {
  AppStart();
  FirebaseManager::GetInstance().LogAnalyticsEvent("UnderwaterHuntPlay");
  std::ifstream in(DataDir() / Tovrik::AnalyticsSettings::kEventsFileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // app_open and retentionDay00 come first, so the event under test is the third line, index 2.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]["name"], "UnderwaterHuntPlay");
  EXPECT_GE(lines[2]["time"].get<std::int64_t>(), kWallClock);
  // The start advanced the clock by 1.5 s, hence the margin of two seconds.
  EXPECT_LE(lines[2]["time"].get<std::int64_t>(), kWallClock + 2);
  EXPECT_FALSE(lines[2].contains("udid"));
}

TEST_F(AnalyticsRun, UnavailableDependenciesKeepTheServiceOffForTheRun) {
  StartRun();
  LogCapture log;
  // Has to be set before Init, which begins the check.
  analytics->SetDependencyStatus(DependencyStatus::UnavailableMissing);
  auto& manager = FirebaseManager::GetInstance();
  manager.startAttribution = [this] { ++attributionStarts; };
  manager.Init();
  Advance(2.0f);
  // More than enough time has passed here, so the event is dropped because of the status and not
  // because it came early.
  manager.LogAnalyticsEvent("ignored");
  EXPECT_TRUE(analytics->events().empty());
  EXPECT_EQ(manager.dependencyStatus, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(log.Count("FirebaseManager"), 1);
  EXPECT_EQ(log.Count("UnavailableMissing"), 1);
  EXPECT_FALSE(TagManager::IsInitiated());
  EXPECT_EQ(remote->fetches(), 0);
  EXPECT_EQ(attributionStarts, 0);
  // The session is counted in Init whatever the check answers.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SessionCounter), 1);
}

TEST_F(AnalyticsRun, FixedFormEventsAreSentWhateverTheServiceState) {
  StartRun();
  auto& manager = FirebaseManager::GetInstance();
  // Init has not been called, so the service is off, yet these events are recorded. This one call
  // sends two of them, level_end and level_finished_3.
  manager.Analytics_LevelFinished("3");
  manager.Analytics_PurchaseEvent("com.deepfin.noads2.99");
  manager.Analytics_ConversionValueUpdated(12);
  const auto names = analytics->EventNames();
  EXPECT_EQ(names, (std::vector<std::string>{"level_end", "level_finished_3", "purchase",
                                             "conversion_value_updated"}));
  EXPECT_EQ(std::get<std::string>(analytics->events()[0].params[1].value), "Success");
  EXPECT_EQ(std::get<std::int64_t>(analytics->events()[3].params[0].value), 12);
}

TEST_F(AnalyticsRun, RemoteValuesReplaceTheDefaultsOnlyAfterTheFetch) {
  // Written before the start, so that the fetch begun by Init finds it in the data folder.
  WriteRemoteConfig(R"({"GamePlayTime": 45, "NotificationDays": "2,7", "IsBannerEnabled": "1"})");
  StartRun();
  FirebaseManager::GetInstance().Init();
  // Even before the service is on, the getter answers with the default, 30.
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  Advance(0.5f);  // the service is on, the fetch is still running
  EXPECT_TRUE(TagManager::IsInitiated());
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "1,2,5,7");
  // Lets the fetch finish; its values take effect together.
  Advance(1.0f);
  EXPECT_EQ(TagManager::GetGamePlayTime(), 45);
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "2,7");
  EXPECT_EQ(TagManager::IsBannerActivated(), 1);    // a number written as a text reads as one
  EXPECT_EQ(TagManager::GetChestLevelsValue(), 3);  // not in the file: the default
}

TEST_F(AnalyticsRun, ActivatedValuesHoldAtTheNextStartUntilItsOwnFetch) {
  WriteRemoteConfig(R"({"GamePlayTime": 45, "NotificationDays": "2,7", "Speed": 1.5})");
  AppStart();
  EXPECT_EQ(TagManager::GetGamePlayTime(), 45);

  // Leaves out NotificationDays on purpose, to see whether the old value outlives the next fetch.
  WriteRemoteConfig(R"({"GamePlayTime": 50})");
  StartRun();
  FirebaseManager::GetInstance().Init();
  Advance(0.5f);  // on, its fetch still running: the values activated last time hold
  EXPECT_EQ(TagManager::GetGamePlayTime(), 45);
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "2,7");
  EXPECT_EQ(std::get<double>(*remote->GetValue("Speed")), 1.5);
  Advance(1.0f);
  EXPECT_EQ(TagManager::GetGamePlayTime(), 50);
  // A fetch replaces the whole set of active values and does not merge: the missing key goes back
  // to its default and not to the earlier "2,7".
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "1,2,5,7");

  // Kept values that cannot be read: one line, and the defaults until the fetch.
  const auto kept = DataDir() / Tovrik::AnalyticsSettings::kActiveValuesFileName;
  // The first text is cut off and cannot be parsed; the second is valid JSON but not an object.
  // Both count as unreadable.
  for (const char* damaged : {"{\"GamePlayTime\": 4", "[45]"}) {
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before the run starts.
    std::ofstream(kept) << damaged;
    LogCapture log;
    StartRun();
    FirebaseManager::GetInstance().Init();
    Advance(0.5f);
    EXPECT_EQ(TagManager::GetGamePlayTime(), 30) << damaged;
    EXPECT_EQ(log.Count("kept values"), 1) << damaged;
    Advance(1.0f);
    // The completed fetch brings back the 50, so the next pass damages the kept file anew.
    EXPECT_EQ(TagManager::GetGamePlayTime(), 50);
  }
  // A fetch of no values replaces a damaged kept file too.
  std::filesystem::remove(DataDir() / Tovrik::AnalyticsSettings::kRemoteConfigFileName);
  // With no remote file the fetch yields no values. It must still write the kept file, or the
  // damage would be met again at the next start.
  std::ofstream(kept, std::ios::trunc) << "{";
  AppStart();
  std::ifstream rewritten(kept);
  EXPECT_EQ(nlohmann::json::parse(rewritten), nlohmann::json::object());
}

TEST_F(AnalyticsRun, RemoteValueOfTheWrongTypeFallsBackWithOneLogLine) {
  WriteRemoteConfig(
      R"({"GamePlayTime": "soon", "ForcedCrossPromoIndices": "3,x", "ChestPanel": [1]})");
  AppStart();
  // Opened after the start, so it holds just what the getters write.
  LogCapture log;
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  // Read twice on purpose: the bad value is reported once, not at each read.
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  // One unreadable entry rejects the whole list. The valid 3 in "3,x" is not used alone; the full
  // default list comes back.
  EXPECT_EQ(TagManager::ForcedCrossPromoIndices(), (std::vector<int>{3, 6, 10, 15, 20, 25}));
  EXPECT_EQ(TagManager::GetChestLevelsValue(), 3);
  EXPECT_EQ(log.Count("GamePlayTime"), 1);
  EXPECT_EQ(log.Count("ForcedCrossPromoIndices"), 1);
}

TEST_F(AnalyticsRun, RemoteConfigFileFromTheSettingWins) {
  WriteRemoteConfig(R"({"GamePlayTime": 45})");
  const auto other = DataDir() / "other.json";
  StartRun();
  std::ofstream(other) << R"({"GamePlayTime": 60})";
  // Set before Init, as the fetch has to know the path. The file in the data folder holds 45, so
  // reading 60 proves which one was used.
  Tovrik::AnalyticsSettings::Current().remoteConfigFile = other;
  FirebaseManager::GetInstance().Init();
  Advance(1.5f);
  EXPECT_EQ(TagManager::GetGamePlayTime(), 60);
}

TEST_F(AnalyticsRun, AFolderInPlaceOfTheRemoteConfigFileKeepsTheDefaults) {
  // A folder named remote-config.json in the data folder, and a folder given as the setting.
  for (const bool asSetting : {false, true}) {
    StartRun();
    // A path that exists but is a folder, once at the default place and once at the configured
    // one.
    const auto folder = asSetting ? DataDir() / "values" : DataDir() / "remote-config.json";
    std::filesystem::create_directories(folder);
    if (asSetting) Tovrik::AnalyticsSettings::Current().remoteConfigFile = folder;
    LogCapture log;
    FirebaseManager::GetInstance().Init();
    Advance(1.5f);
    EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
    EXPECT_EQ(log.Count("is not a readable file"), 1) << folder;
    // Cleared away so that the next pass meets just its own folder.
    std::filesystem::remove_all(folder);
  }
}

TEST_F(AnalyticsRun, FailedOrCanceledFetchKeepsTheDefaultsAndStillStartsAttribution) {
  // Unparsable text and a JSON array fail in the same way and give the same log line.
  for (const char* file : {"{not json", "[1, 2]"}) {
    WriteRemoteConfig(file);
    // Opened before the start, because the line is written while the fetch runs.
    LogCapture log;
    AppStart();
    EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
    EXPECT_EQ(attributionStarts, 1);
    EXPECT_EQ(log.Count("is not a JSON object"), 1) << file;
    // Without this the second file would find a count of 2.
    attributionStarts = 0;
  }
  StartRun();
  // Needs a current run and must precede Init, which is why this part does not use AppStart.
  remote->SetFetchOutcome(FetchStatus::Canceled);
  auto& manager = FirebaseManager::GetInstance();
  int listened = 0;
  manager.FetchCompleteCallback = [&listened] { ++listened; };
  manager.startAttribution = [this] { ++attributionStarts; };
  manager.Init();
  Advance(1.5f);
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(attributionStarts, 1);
  // A canceled fetch activates nothing, yet the listener and attribution have both been called:
  // they wait for the end of the fetch, not for its success.
  EXPECT_EQ(remote->activations(), 0);
}

}  // namespace
