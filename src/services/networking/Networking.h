#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/services/networking/GameType.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/QueryText.h"

namespace Tovrik {

// Reports of sessions, rounds and ad funnels to the maker's web service: fire-and-forget GET
// requests of "<base>/<endpoint>?udid=<device id>&<data>", whose replies are only logged. One
// object per run (getInstance); its counters and source texts start afresh in every run.
class Networking {
 public:
  static constexpr const char* serverFolderName = "deepcairngp";

  // Endpoint names.
  static constexpr const char* kSessionActivity = "send_unpaid_user_session_activity";
  static constexpr const char* kCurrentStatus = "send_unpaid_user_current_status";
  static constexpr const char* kBattleStatus = "send_unpaid_user_battle_status";
  static constexpr const char* kCrossPromoAdStatus = "cross_promo_ad_status";
  static constexpr const char* kRewardedAdStatus = "rewarded_ad_status";

  // Preference keys written here.
  static constexpr const char* kSessionsKey = "numberOfSessionPlayed";
  static constexpr const char* kFirstPlayedKey = "fristTimePlayedDateStr";
  static constexpr const char* kSessionStartKey = "sessionStartTimeStamp";

  // The most sessions that still send session activity.
  static constexpr int kMaxActivitySessions = 5;

  // The run's object, created on first use.
  static Networking& getInstance();
  static Networking& create() { return getInstance(); }
  bool init() { return true; }

  // The base address "https://<host>/deepcairngp/" (empty host: "https:///deepcairngp/"); the
  // path part "/deepcairngp/" is what every request starts with.
  static std::string serverLink();
  static std::string serverPath();

  // Per-run counters and report labels, set by the ad services.
  int total_ad_show_counter = 0;
  int total_int_ad_show_counter = 0;
  int total_cross_promo_ad_show_counter = 0;
  std::string cross_promo_ad_bundle_id;
  std::string cross_promo_ad_category;
  std::string cross_promo_ad_type;
  std::string cross_promo_ad_source = "0";
  std::string video_ad_source = "0";
  int videoAdImpression = 0;  // nothing raises it; reported as is
  int selectedAd = 0;

  // Start-of-session bookkeeping, then the session activity and the current status.
  void SetGameStatus();
  void sendUserActivity(const std::string& activityName);
  void sendUnPaidUserCurrentStatus();
  void send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose,
                                      const std::string& gameName, GameType gameType);
  void sendUserCrossPromoAdStatus(int ad_start, int ad_closed, int adshow_complete,
                                  int install_clicked, int store_open, int game_open,
                                  const std::string& source);
  void sendUserAdStatus(int request_sent, int adload_complete, int adload_failed, int ad_show,
                        int ad_cross, int ad_click, int adshow_complete, const std::string& source,
                        bool isRewardedAd);

  // Sends one request. A device id of exactly "0" sends nothing. The text form reads
  // "k=v&k=v"; prefer the QueryText form when a value may hold "&" or "=".
  static void sendDataToServer(const std::string& tableName, const std::string& udid,
                               const std::string& allDataString);
  static void sendDataToServer(const std::string& tableName, const std::string& udid,
                               const QueryText& data);

  // The transport; the HTTP client of TelemetrySettings::Current() unless one was installed.
  void SetClient(std::shared_ptr<ITelemetryClient> client) {
    client_ = std::move(client);
    clientSends_ = true;
  }
  ITelemetryClient& client();
  // False when nothing would go out: the default transport without a telemetry host. Reports are
  // not even built then.
  bool WillSend();

 private:
  std::shared_ptr<ITelemetryClient> client_;
  bool clientSends_ = true;
};

}  // namespace Tovrik
