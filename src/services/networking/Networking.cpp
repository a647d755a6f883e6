/*
 * Turns game state into telemetry requests. SetGameStatus opens a session by updating the stored
 * session keys and then sends the first two reports; ad and battle reports follow as events occur.
 * Each report builds a QueryText from preferences, coins, device facts or the object's counters
 * and gives it to sendDataToServer, which forms the target and passes it to the client. Elapsed
 * times count from the stored session start, so SetGameStatus has to run before the reports that
 * use them. Replies arrive on another thread and end as log lines.
 */
#include "src/services/networking/Networking.h"

#include <spdlog/spdlog.h>

#include <string_view>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/networking/NativeWrapper.h"
#include "src/services/networking/SystemInfo.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/services/standins/telemetry/HttpTelemetryClient.h"

namespace Tovrik {

namespace {

using engine::PlayerPrefs;

// Counters of other subsystems that the reports read, with their defaults.
constexpr const char* kTotalGameCountKey = "TotalGameCount";
constexpr int kTotalGameCountDefault = 1;
constexpr const char* kAdCounterKey = "AdCounter";
constexpr const char* kIntAdCounterKey = "IntAdCounter";
constexpr int kIntAdCounterDefault = 100000;
constexpr const char* kCrossPromoAdCounterKey = "CrossPromoAdCounter";
constexpr const char* kSniperLevelKey = "LSLevel";
constexpr const char* kSnipeCountKey = "TotalGameCountSnipe";
constexpr int kSnipeCountDefault = 109399;
constexpr const char* kBreachCountKey = "TotalGameCountBreach";
constexpr int kBreachCountDefault = 10991000;
constexpr const char* kBrawlCountKey = "TotalGameCountBrawl";
constexpr int kBrawlCountDefault = 1;

// The session activity packs many pairs into one query value, so it needs separators other than
// "=" and "&". Both consist of letters and hyphens, which percent-encoding leaves unchanged.
constexpr const char* kPairSeparator = "-brelmund-";
constexpr const char* kEntrySeparator = "-qvrn-";

std::int64_t Now() {
  return AppDelegate::GetTime();
}

int Sessions() {
  return PlayerPrefs::GetInt(Networking::kSessionsKey, 0);
}

int TotalGameCount() {
  return PlayerPrefs::GetInt(kTotalGameCountKey, kTotalGameCountDefault);
}

int Coins() {
  return ResourcesData::sharedManager().AmountOfResources(1);
}

int Domain() {
  return static_cast<int>(AppDelegate::GetDomainType());
}

const std::string& Version() {
  return engine::Process::Current().platform().Version();
}

const std::string& Language() {
  return engine::Process::Current().platform().SystemLanguage();
}

int BrawlRoundCount() {
  return PlayerPrefs::GetInt(kBrawlCountKey, kBrawlCountDefault);
}

int SniperLevelValue() {
  // The stored level counts from 0 and the reported one from 1: an absent key reports 1, a stored
  // 4 reports 5.
  return PlayerPrefs::GetInt(kSniperLevelKey, 0) + 1;
}

// A stored Unix-seconds text as a number; 0 when absent or unreadable.
std::int64_t StoredSeconds(const char* key) {
  const std::string text = PlayerPrefs::GetString(key, "0");
  const auto value = StringParse::ToDouble(text);
  // The cast drops any fraction, and unreadable text gives 0 just as a missing key does.
  return value ? static_cast<std::int64_t>(*value) : 0;
}

std::int64_t SecondsSinceSessionStart() {
  // Without a stored session start this is the whole current time rather than 0, because
  // StoredSeconds then returns 0.
  return Now() - StoredSeconds(Networking::kSessionStartKey);
}

// The round number of a battle report by game name.
int BattleId(const std::string& gameName) {
  if (gameName == "Snipe") return PlayerPrefs::GetInt(kSnipeCountKey, kSnipeCountDefault);
  if (gameName == "Breach") return PlayerPrefs::GetInt(kBreachCountKey, kBreachCountDefault);
  // A name other than the two above gets the brawl counter, so a new mode with its own counter
  // needs a branch here.
  return BrawlRoundCount();
}

// The two query keys that depend on the reported ad stage: one carries the source text, the other
// the seconds since the session started. Where the source key is "0", the pair still goes out, as
// "0=<source>".
struct StageKeys {
  const char* source;
  const char* time;
};

StageKeys CrossPromoStageKeys(int ad_start, int ad_closed, int adshow_complete,
                              int install_clicked) {
  // The first flag equal to 1 decides, so the order of the tests matters: with ad_closed and
  // install_clicked both 1, the time goes under "ad_closed_timestamp". When none of the four is
  // set, as in a report of store_open alone, the ad_start time key is used.
  if (ad_start == 1) return {"ad_start_source", "ad_start_timestamp"};
  if (ad_closed == 1) return {"0", "ad_closed_timestamp"};
  if (adshow_complete == 1) return {"adshow_complete_source", "adshow_complete_timestamp"};
  if (install_clicked == 1) return {"0", "install_clicked_timestamp"};
  return {"0", "ad_start_timestamp"};
}

StageKeys AdStageKeys(int request_sent, int adload_complete, int adload_failed, int ad_show,
                      int ad_cross, int ad_click, int adshow_complete, bool isRewardedAd) {
  // For ads that are not rewarded, a show outranks the other stages. With request_sent and ad_show
  // both 1, such an ad reports "ad_show_timestamp", while a rewarded one falls through to
  // "request_sent_timestamp".
  if (!isRewardedAd && ad_show == 1) return {"adshow_source", "ad_show_timestamp"};
  if (request_sent == 1) return {"adrequest_source", "request_sent_timestamp"};
  // A finished and a failed load share one time key; the separate flags in the report tell them
  // apart.
  if (adload_complete == 1 || adload_failed == 1) return {"0", "adload_complete_timestamp"};
  if (ad_show == 1) return {"adshow_source", "ad_show_timestamp"};
  if (ad_cross == 1) return {"0", "ad_cross_timestamp"};
  if (ad_click == 1) return {"0", "ad_click_timestamp"};
  if (adshow_complete == 1) return {"0", "adshow_complete_timestamp"};
  return {"0", "request_sent_timestamp"};
}

const std::string& DeviceId() {
  return engine::Process::Current().platform().DeviceId();
}

}  // namespace

Networking& Networking::getInstance() {
  return core::ProcessSingleton<Networking>::Get();
}

std::string Networking::serverPath() {
  return std::string("/") + serverFolderName + "/";
}

std::string Networking::serverLink() {
  const auto& settings = TelemetrySettings::Current();
  std::string link = settings.UsesPlainHttp() ? "http://" : "https://";
  link += settings.host;
  // A port of 8080 adds ":8080"; zero or a negative number leaves the port out.
  if (settings.port > 0) link += ":" + std::to_string(settings.port);
  return link + serverPath();
}

ITelemetryClient& Networking::client() {
  // The default transport is built on first use, so a client installed before the first report
  // prevents its creation. Installing null leads back to the default on the next call.
  if (!client_) client_ = std::make_shared<HttpTelemetryClient>(TelemetrySettings::Current());
  return *client_;
}

void Networking::SetGameStatus() {
  // The count is read before it is raised, so 0 marks the very first session. That run stores the
  // first-played time, writes 1 and sends "WelcomeOkTap"; the next one reads 1, writes 2, keeps
  // the first-played time and sends "GameStart".
  const int sessions = Sessions();
  const std::string now = std::to_string(Now());
  const bool firstSession = sessions == 0;
  if (firstSession) PlayerPrefs::SetString(kFirstPlayedKey, now);
  PlayerPrefs::SetInt(kSessionsKey, sessions + 1);
  PlayerPrefs::SetString(kSessionStartKey, now);
  // Both reports read the session keys back from the preferences, so the writes above have to come
  // first.
  sendUserActivity(firstSession ? "WelcomeOkTap" : "GameStart");
  sendUnPaidUserCurrentStatus();
}

void Networking::sendUserActivity(const std::string& activityName) {
  const int sessions = Sessions();
  // SetGameStatus has already counted the current session, so the fifth session still reports its
  // activities and the sixth is the first to stay silent.
  if (sessions > kMaxActivitySessions) return;
  // The start is needed twice: as the stored text, which is sent unchanged, and as a number for
  // the elapsed time.
  const std::string start = PlayerPrefs::GetString(kSessionStartKey, "0");
  const std::int64_t now = Now();
  const std::int64_t startSeconds = StoredSeconds(kSessionStartKey);
  const auto pair = [](std::string_view key, const std::string& value) {
    return std::string(key) + kPairSeparator + value;
  };
  // The activity name serves as a key, with the elapsed seconds plus 1 as its value, so an
  // activity in the session's first second reports 1. With a start of 1000 and a current time of
  // 1030, "GameStart" gives "GameStart-brelmund-31".
  const std::string packed = pair("Session_Start_Time", start) + kEntrySeparator +
                             pair("Last_Played", std::to_string(now)) + kEntrySeparator +
                             pair(activityName, std::to_string(now - startSeconds + 1)) +
                             kEntrySeparator + pair("userLevel", std::to_string(TotalGameCount())) +
                             kEntrySeparator + pair("User_Coins", std::to_string(Coins())) +
                             kEntrySeparator + pair("User_Foods", "0") + kEntrySeparator +
                             pair("User_Bucks", "0") + kEntrySeparator +
                             pair("User_DomainId", std::to_string(Domain())) + kEntrySeparator +
                             pair("currentAppVersion", Version()) + kEntrySeparator +
                             pair("AdsImpression", std::to_string(videoAdImpression));
  QueryText data;
  data.Add("numberOfSessionPlayed", sessions).Add("data", packed);
  sendDataToServer(kSessionActivity, DeviceId(), data);
}

// Unlike the session activity, this report has no session limit. The purchase, food, bucks and
// energy fields are fixed at zero; the rest is read at the moment of the call.
void Networking::sendUnPaidUserCurrentStatus() {
  const auto& system = SystemInfo::Current();
  QueryText data;
  data.Add("Play_Start_Date", PlayerPrefs::GetString(kFirstPlayedKey, "0"))
      .Add("Last_Played", Now())
      .Add("Total_Sessions", Sessions())
      .Add("Last_Purchase_Time", "0")
      .Add("Last_Purchase_Item", "0")
      .Add("Last_Purchase_Price", "0")
      .Add("User_Level", TotalGameCount())
      .Add("User_Coins", Coins())
      .Add("User_Foods", 0)
      .Add("User_Bucks", 0)
      .Add("User_Energy", 0)
      .Add("Country", NativeWrapper::GetCountryCode())
      .Add("Language", Language())
      .Add("Currency", "0")
      .Add("c1", "0")
      .Add("c2", "0")
      .Add("c3", 0)
      .Add("c4", 0)
      .Add("c5", system.deviceModel)
      .Add("c6", system.operatingSystem)
      .Add("c7", Version())
      .Add("c8", 0)
      .Add("c9", system.processorType)
      .Add("domain_id", Domain());
  sendDataToServer(kCurrentStatus, DeviceId(), data);
}

void Networking::send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose,
                                                const std::string& gameName, GameType) {
  QueryText data;
  // The id is the round counter of the named mode, while User_Level comes from the total game
  // count. Fields with empty text are still sent, for example as "c2=", because QueryText keeps
  // pairs without a value.
  data.Add("Battle_Id", BattleId(gameName))
      .Add("Attempt", p_attempt)
      .Add("Loose", p_loose)
      .Add("Win", p_win)
      .Add("Total_Sessions", Sessions())
      .Add("User_Bucks", 0)
      .Add("User_Coins", Coins())
      .Add("User_Energy", 0)
      .Add("User_Foods", 0)
      .Add("User_Level", TotalGameCount())
      .Add("c1", Version())
      .Add("c2", "")
      .Add("c3", "")
      .Add("c4", PlayerPrefs::GetString(kFirstPlayedKey, "0"))
      .Add("c5", gameName)
      .Add("c6", "")
      .Add("c7", "")
      .Add("c8", "")
      .Add("c9", SystemInfo::Current().processorType)
      .Add("Domain_Id", Domain());
  sendDataToServer(kBattleStatus, DeviceId(), data);
}

void Networking::sendUserCrossPromoAdStatus(int ad_start, int ad_closed, int adshow_complete,
                                            int install_clicked, int store_open, int game_open,
                                            const std::string& source) {
  // The stage picks two key names in advance; they are filled in further down, so the set of keys
  // differs from one stage to another.
  const StageKeys keys = CrossPromoStageKeys(ad_start, ad_closed, adshow_complete, install_clicked);
  const std::int64_t seconds = SecondsSinceSessionStart();
  const int level = SniperLevelValue();
  spdlog::info("SnipeUserLevel --> {}", level);
  QueryText data;
  // The bundle id, category, type and show count come from this object's members, so the ad
  // service has to set them before it calls. The source, in contrast, is the argument.
  data.Add("adid", PlayerPrefs::GetInt(kCrossPromoAdCounterKey, 1))
      .Add("total_session", Sessions())
      .Add("total_ad_show", total_cross_promo_ad_show_counter)
      .Add("ad_start", ad_start)
      .Add("ad_closed", ad_closed)
      .Add("adshow_complete", adshow_complete)
      .Add("install_clicked", install_clicked)
      .Add("store_open", store_open)
      .Add("game_open", game_open)
      .Add("country", NativeWrapper::GetCountryCode())
      .Add("Language", Language())
      .Add(keys.source, source)
      .Add("os_version", SystemInfo::Current().operatingSystem)
      .Add("appversion", Version())
      .Add("user_bucks", 0)
      .Add("user_coins", Coins())
      .Add("user_foods", 0)
      .Add("user_level", level)
      .Add(keys.time, seconds)
      .Add("c1", cross_promo_ad_bundle_id)
      .Add("c2", cross_promo_ad_category)
      .Add("c3", cross_promo_ad_type)
      .Add("c4", Domain())
      .Add("c5", Domain());
  sendDataToServer(kCrossPromoAdStatus, DeviceId(), data);
}

void Networking::sendUserAdStatus(int request_sent, int adload_complete, int adload_failed,
                                  int ad_show, int ad_cross, int ad_click, int adshow_complete,
                                  const std::string& source, bool isRewardedAd) {
  const StageKeys keys = AdStageKeys(request_sent, adload_complete, adload_failed, ad_show,
                                     ad_cross, ad_click, adshow_complete, isRewardedAd);
  // Rewarded and other ads keep separate counters in the preferences and on this object. The one
  // flag selects the id, the show count, the stage keys and the "rw" or "int" label, so these have
  // to stay in step.
  const int adId = isRewardedAd ? PlayerPrefs::GetInt(kAdCounterKey, 0)
                                : PlayerPrefs::GetInt(kIntAdCounterKey, kIntAdCounterDefault);
  const int shows = isRewardedAd ? total_ad_show_counter : total_int_ad_show_counter;
  QueryText data;
  data.Add("adid", adId)
      .Add("total_session", Sessions())
      .Add("total_ad_show", shows)
      .Add("request_sent", request_sent)
      .Add("adload_complete", adload_complete)
      .Add("adload_failed", adload_failed)
      .Add("ad_show", ad_show)
      .Add("ad_cross", ad_cross)
      .Add("ad_click", ad_click)
      .Add("adshow_complete", adshow_complete)
      .Add("country", NativeWrapper::GetCountryCode())
      .Add(keys.source, source)
      .Add("os_version", SystemInfo::Current().operatingSystem)
      .Add("user_bucks", 0)
      .Add("user_coins", Coins())
      .Add("user_foods", 0)
      .Add("user_level", SniperLevelValue())
      .Add(keys.time, SecondsSinceSessionStart())
      .Add("c1", selectedAd)
      .Add("c2", Domain())
      .Add("c3", isRewardedAd ? "rw" : "int")
      .Add("c4", TotalGameCount())
      .Add("c5", BrawlRoundCount());
  sendDataToServer(kRewardedAdStatus, DeviceId(), data);
}

void Networking::sendDataToServer(const std::string& tableName, const std::string& udid,
                                  const std::string& allDataString) {
  // The text is split but not decoded, so values have to arrive in plain form: a "%20" in the
  // input would be encoded again and go out as "%2520".
  sendDataToServer(tableName, udid, QueryText::Parse(allDataString));
}

void Networking::sendDataToServer(const std::string& tableName, const std::string& udid,
                                  const QueryText& data) {
  if (udid == "0") return;
  // The device id is stripped of spaces and encoded like the data, but the table name is inserted
  // as it is, so it has to be valid in a URL path. An id "ab 1" with the single pair adid=1 ends
  // in "?udid=ab1&adid=1".
  std::string target = serverPath() + tableName +
                       "?udid=" + QueryText::PercentEncode(QueryText::RemoveBlanks(udid)) + "&" +
                       data.Encoded();
  // The completion runs on the transport's thread: it reads nothing of the run and writes only
  // log lines, never the address (it holds the device id).
  const bool gameLog = Log::LOGGING_ENABLED();
  // The lambda holds its own copies of the flag and the table name, because it can run after this
  // call has returned and the caller's string is gone.
  getInstance().client().GetAsync(
      std::move(target), [gameLog, tableName](const TelemetryResult& result) {
        // Exactly 200 counts as success; another status, even 204, is logged as a warning.
        if (result.status == 200) {
          if (gameLog) spdlog::info("Link hit is successfull");
          return;
        }
        // An empty error text means that the server did answer, so the status is the useful part;
        // otherwise the transport failed and its text is logged.
        if (result.error.empty()) {
          spdlog::warn("Networking: {} answered status {}", tableName, result.status);
        } else {
          spdlog::warn("Networking: {} failed: {}", tableName, result.error);
        }
      });
}

}  // namespace Tovrik
