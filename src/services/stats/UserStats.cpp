/*
 * Numbers sessions and events, measures session and play time, and sends them as progression
 * reports. The counters and times live in PlayerPrefs and so carry over between runs, while sent
 * milestones are kept in the vault. SetUserStatus has to run first in a run: it starts the session
 * clock, fills the fields that each report repeats and loads the vault. Each report then measures
 * the times anew, and OnQuit_UpdateUserStatsTimers books the time since the last one.
 */
#include "src/services/stats/UserStats.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/services/networking/NativeWrapper.h"
#include "src/services/networking/Networking.h"
#include "src/services/networking/QueryText.h"
#include "src/services/networking/SystemInfo.h"

namespace Tovrik {

using engine::PlayerPrefs;

namespace {
// Seconds from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kEpochOffsetSeconds = 62135596800;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Accepts only text that is a number from end to end: "12x" and an empty text both give -1, which
// GetSessionTime treats as no start.
std::int64_t ParseTicks(const std::string& text) {
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return -1;
  return value;
}
}  // namespace

// Only the path is set here. Until SetUserStatus loads the file, IsKeyPresent knows only keys
// inserted during this run.
UserStats::UserStats() {
  vault_.SetPath(VaultPath());
}

UserStats& UserStats::GetInstance() {
  return core::ProcessSingleton<UserStats>::Get();
}

UserStats* UserStats::Instance() {
  return core::ProcessSingleton<UserStats>::Find();
}

std::string UserStats::VaultPath() {
  return (engine::Process::Current().platform().PersistentDataPath() / EventsVault::kFileName)
      .string();
}

std::int64_t UserStats::TicksNow() {
  const double unix = engine::Process::Current().clock().NowUnixPrecise();
  // The offset is added as an integer because the sum is far above 2^53, where a double no longer
  // holds each whole number. For 1.5 seconds of Unix time the second part is 15,000,000 ticks.
  return (kEpochOffsetSeconds * kTicksPerSecond) +
         static_cast<std::int64_t>(std::floor(unix * static_cast<double>(kTicksPerSecond)));
}

// Meant for one call per run, since GetSessionID counts up each time. The session start comes
// first because the first-open report below already measures against it, and that report also
// needs the fields filled in between.
void UserStats::SetUserStatus() {
  SetSessionStartTime();
  auto& process = engine::Process::Current();
  udid = process.platform().DeviceId();
  Os_Version = SystemInfo::Current().operatingSystem;
  Country = NativeWrapper::GetCountryCode();
  Language = process.platform().SystemLanguage();
  Current_App_Version = process.platform().Version();
  Domain_Id = static_cast<int>(AppDelegate::GetDomainType());
  Session_Id = GetSessionID();
  if (PlayerPrefs::GetInt(kFirstOpenKey, 0) == 0) {
    Play_Start_Date = AppDelegate::GetTime();
    // Stored before the report goes out, because SendUnpaidPlayerProgressionStatus reads the date
    // back from the preferences.
    PlayerPrefs::SetInt(kPlayStartDateKey, static_cast<int>(Play_Start_Date));
    PlayerPrefs::SetInt(kFirstOpenKey, 1);
    SendUnpaidPlayerProgressionStatus(kGameOpenEvent);
  }
  vault_.SetPath(VaultPath());
  ReadAndLoadEventsVault();
}

void UserStats::SendUnpaidPlayerProgressionStatus(const std::string& event_name) {
  // With a limit of 3, sessions 1 to 3 report and session 4 does not. Returning before GetEventID
  // means a skipped report uses up no event number.
  if (Session_Id > TagManager::GetPlayerProgressMaxSessionId()) return;
  Event_Id = GetEventID();
  Event_Name = event_name;
  Session_Time = GetSessionTime();
  Play_Time = GetPlayTime();
  Play_Start_Date = PlayerPrefs::GetInt(kPlayStartDateKey, 0);
  QueryText data;
  data.Add("Event_Id", Event_Id)
      .Add("Session_Id", Session_Id)
      .Add("Os_Version", Os_Version)
      .Add("Country", Country)
      .Add("Language", Language)
      .Add("Current_App_Version", Current_App_Version)
      .Add("Session_Time", Session_Time)
      .Add("Play_Time", Play_Time)
      .Add("Domain_Id", Domain_Id)
      .Add("Event_Name", Event_Name)
      .Add("Play_Start_Date", Play_Start_Date);
  Networking::sendDataToServer(kEndpoint, udid, data);
  // Stores the session time measured last, which is the one GetPlayTime took through SetPlayTime.
  SetCurrentSessionTime();
}

bool UserStats::IsKeyPresent(const std::string& key) const {
  return vault_.Contains(key);
}

void UserStats::InsertKeyToEventsVault(const std::string& key) {
  vault_.Insert(key);
}

void UserStats::ReadAndLoadEventsVault() {
  vault_.Load();
}

void UserStats::SaveAndStoreEventsVault() {
  vault_.Save();
}

// Counts up and stores on every call; the first session gets 1. GetEventID works the same way, so
// neither may be called just to look at the number.
int UserStats::GetSessionID() {
  const int id = PlayerPrefs::GetInt(kSessionIdKey, 0) + 1;
  PlayerPrefs::SetInt(kSessionIdKey, id);
  return id;
}

int UserStats::GetEventID() {
  const int id = PlayerPrefs::GetInt(kEventIdKey, 0) + 1;
  PlayerPrefs::SetInt(kEventIdKey, id);
  return id;
}

void UserStats::SetSessionStartTime() {
  // The tick count is kept as text because it does not fit a 32-bit integer preference.
  PlayerPrefs::SetString(kSessionStartKey, std::to_string(TicksNow()));
  PlayerPrefs::SetInt(kCurrentSessionTimeKey, 0);
}

// A start that cannot be read, or a clock that went back, measures 0 rather than a negative time.
std::int64_t UserStats::GetSessionTime() {
  const std::int64_t start = ParseTicks(PlayerPrefs::GetString(kSessionStartKey, ""));
  if (start < 0) {
    currentSessionTime = 0;
  } else {
    // The division drops part seconds: 29,999,999 ticks count as 2 seconds.
    currentSessionTime = std::max<std::int64_t>(0, (TicksNow() - start) / kTicksPerSecond);
  }
  return currentSessionTime;
}

void UserStats::SetCurrentSessionTime() {
  PlayerPrefs::SetInt(kCurrentSessionTimeKey, static_cast<int>(currentSessionTime));
}

// Adds only the seconds not yet booked, so it may run at each report and again at quit. Measured
// at 30 and then 45 seconds, it adds 30 and then 15. If the clock falls back to 20 it adds nothing
// and the mark stays at 45, so a later 50 adds 5.
void UserStats::SetPlayTime() {
  const std::int64_t session = GetSessionTime();
  const std::int64_t added =
      std::max<std::int64_t>(0, session - currentSessionTimeRegisteredAsPlayTime);
  PlayerPrefs::SetInt(kPlayTimeKey, PlayerPrefs::GetInt(kPlayTimeKey, 0) + static_cast<int>(added));
  currentSessionTimeRegisteredAsPlayTime =
      std::max(session, currentSessionTimeRegisteredAsPlayTime);
}

std::int64_t UserStats::GetPlayTime() {
  SetPlayTime();
  return PlayerPrefs::GetInt(kPlayTimeKey, 0);
}

// The session time is measured first because SetCurrentSessionTime only stores the last measured
// value.
void UserStats::OnQuit_UpdateUserStatsTimers() {
  GetSessionTime();
  SetCurrentSessionTime();
  SetPlayTime();
}

// Returns the stored count and puts the next number in currentBattleCounter: a stored 4 returns 4
// and sets 5. The preference itself moves on only through SetMiniGameBattleCounter.
int UserStats::GetMiniGameBattleCounter() {
  const int counter = PlayerPrefs::GetInt(kBattleCounterKey, 0);
  currentBattleCounter = counter + 1;
  return counter;
}

void UserStats::SetMiniGameBattleCounter(int battleCounter) {
  PlayerPrefs::SetInt(kBattleCounterKey, battleCounter);
}

}  // namespace Tovrik
