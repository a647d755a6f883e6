#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/services/stats/EventsVault.h"

namespace Tovrik {

// Player-progression statistics: reports of the player's milestones to the maker's web service
// ("send_unpaid_user_playerprogression_status", through the telemetry's request scheme), each with
// a running event number, the session number, the session time and the accumulated play time. Only
// the first sessions report (remote "playerProgressMaxSessionId").
//
// The events vault lets a caller send a milestone once per installation:
//   auto& stats = Tovrik::UserStats::GetInstance();
//   if (!stats.IsKeyPresent("first_brawl_start")) {
//     stats.SendUnpaidPlayerProgressionStatus("first_brawl_start");
//     stats.InsertKeyToEventsVault("first_brawl_start");
//   }
// One object per run (GetInstance); SetUserStatus starts the session (the start-up overlay).
class UserStats {
 public:
  static constexpr const char* serverFolderName = "deepcairngp";
  static constexpr const char* kEndpoint = "send_unpaid_user_playerprogression_status";
  static constexpr const char* kGameOpenEvent = "game_open";

  // Preference keys.
  static constexpr const char* kSessionIdKey = "userstats_session_id";
  static constexpr const char* kEventIdKey = "userstats_event_id";
  static constexpr const char* kSessionStartKey = "userstats_session_start_time";
  static constexpr const char* kCurrentSessionTimeKey = "userstats_current_session_time";
  static constexpr const char* kPlayTimeKey = "userstats_play_time";
  static constexpr const char* kFirstOpenKey = "userstats_first_open";
  static constexpr const char* kPlayStartDateKey = "Play_Start_Date";
  static constexpr const char* kBattleCounterKey = "userstats_battle_counter";

  UserStats();

  static UserStats& GetInstance();
  static UserStats* Instance();

  // The events vault.
  std::vector<std::string> EventsVaultList() const { return vault_.keys(); }
  std::string eventsVaultSavePath() const { return vault_.path().string(); }

  // Captured once per run by SetUserStatus.
  std::string udid;
  std::string Os_Version, Country, Language, Current_App_Version;
  int Domain_Id = 1;
  int Session_Id = 0;

  // The report being sent.
  int Event_Id = 0;
  std::string Event_Name;
  std::int64_t Session_Time = 0;
  std::int64_t Play_Time = 0;
  std::int64_t Play_Start_Date = 0;

  std::int64_t currentSessionTime = 0;
  std::int64_t currentSessionTimeRegisteredAsPlayTime = 0;
  int currentBattleCounter = 0;

  void SetUserStatus();
  void SendUnpaidPlayerProgressionStatus(const std::string& event_name);

  bool IsKeyPresent(const std::string& key) const;
  void InsertKeyToEventsVault(const std::string& key);
  void ReadAndLoadEventsVault();
  void SaveAndStoreEventsVault();

  int GetSessionID();
  int GetEventID();
  void SetSessionStartTime();
  std::int64_t GetSessionTime();
  void SetCurrentSessionTime();
  void SetPlayTime();
  std::int64_t GetPlayTime();
  void OnQuit_UpdateUserStatsTimers();
  int GetMiniGameBattleCounter();
  void SetMiniGameBattleCounter(int battleCounter);

  // The clock the session times are measured on: 100-nanosecond ticks since 1 January of year 1,
  // from the run's wall clock (UTC, so a change of the local time zone or daylight saving time does
  // not move it).
  static std::int64_t TicksNow();

 private:
  static std::string VaultPath();
  EventsVault vault_;
};

}  // namespace Tovrik
