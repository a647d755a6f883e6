/*
 * Starts analytics and remote configuration in one chain of callbacks: Init asks the analytics
 * service for its dependency check, the result leads to StartService, and that ends by fetching
 * the remote values. Every outcome of the fetch runs the fetch listener and then the attribution
 * hook, while a failed dependency check ends the chain before either. The flag
 * firebaseInitialized, set midway through StartService, decides whether LogAnalyticsEvent sends or
 * drops. Both services sit behind accessors that create a local one on first use. Counters and
 * dates that must outlast the run are kept in PlayerPrefs.
 */
#include "src/services/analytics/FirebaseManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/analytics/RemoteConfigDefaults.h"
#include "src/services/standins/analytics/LocalAnalyticsService.h"
#include "src/services/standins/analytics/LocalRemoteConfig.h"

namespace Tovrik {

namespace {
// Takes its own copy of the text, so the caller's string stays as it was; "level.1.2" becomes
// "level_1_2".
std::string Underscored(std::string text) {
  std::replace(text.begin(), text.end(), '.', '_');
  return text;
}

// "retentionDay" and the day count, two digits at least.
std::string RetentionEventName(int days) {
  // 3 gives "retentionDay03" and 12 gives "retentionDay12"; a negative count, possible when the
  // clock was set back, is not padded.
  const std::string number = std::to_string(days);
  return "retentionDay" + (days >= 0 && days <= 9 ? "0" + number : number);
}

int DaysBetween(std::int64_t fromUnix, std::int64_t toUnix) {
  return AppDelegate::GetNumberOfDaysDifference(Date::FromUnixTime(fromUnix),
                                                Date::FromUnixTime(toUnix));
}
}  // namespace

// The switch has no default branch, so a number outside the enumerators reaches the last return
// and reads as "UnavailableOther".
const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

FirebaseManager::FirebaseManager() = default;
FirebaseManager::~FirebaseManager() = default;

FirebaseManager& FirebaseManager::GetInstance() {
  return core::ProcessSingleton<FirebaseManager>::Get();
}

// Callers must test for null; use this one where merely asking should not bring the manager into
// being.
FirebaseManager* FirebaseManager::Instance() {
  return core::ProcessSingleton<FirebaseManager>::Find();
}

// Both services are replaced together. The manager drops its share of the old ones, so a reference
// taken earlier from analytics() or remoteConfig() must not be used afterwards.
void FirebaseManager::SetServices(std::shared_ptr<IAnalyticsService> analytics,
                                  std::shared_ptr<IRemoteConfigService> remoteConfig) {
  analytics_ = std::move(analytics);
  remoteConfig_ = std::move(remoteConfig);
}

// Creates the local service on first use and again after SetServices passed null, so the reference
// is always to a live object.
IAnalyticsService& FirebaseManager::analytics() {
  if (!analytics_) analytics_ = std::make_shared<LocalAnalyticsService>();
  return *analytics_;
}

IRemoteConfigService& FirebaseManager::remoteConfig() {
  if (!remoteConfig_) remoteConfig_ = std::make_shared<LocalRemoteConfig>();
  return *remoteConfig_;
}

void FirebaseManager::Init() {
  if (initCalled_) return;  // one start per run
  // Set before the check begins, so a second Init neither counts the start twice nor repeats a
  // dependency check that failed.
  initCalled_ = true;
  // Start-ups are counted before the check, whatever its result; a missing key reads as 0, so the
  // first start stores 1.
  const int opens = engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0);
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, opens + 1);
  // The callback holds a bare pointer to this manager, which must therefore still exist when the
  // result arrives.
  analytics().CheckAndFixDependencies([this](DependencyStatus status) { OnDependencies(status); });
}

void FirebaseManager::OnDependencies(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    spdlog::error("FirebaseManager: could not resolve all Firebase dependencies: {}",
                  DependencyStatusName(status));
    // Stopping here leaves firebaseInitialized false and fetches nothing, so neither
    // FetchCompleteCallback nor startAttribution is reached by this route.
    return;
  }
  StartService();
}

void FirebaseManager::StartService() {
  IAnalyticsService& service = analytics();
  service.SetAnalyticsCollectionEnabled(true);
  service.SetSessionTimeoutMinutes(kSessionTimeoutMinutes);
  // Must come before CheckRetention, which sends through LogAnalyticsEvent; with the flag still
  // false the event would be dropped and the day marked as done all the same.
  firebaseInitialized = true;
  service.LogEvent(IAnalyticsService::kEventAppOpen);
  CheckRetention();
  // Registered before the fetch, so keys already have their defaults while the fetch runs and
  // after one that fails.
  remoteConfig().SetDefaults(RemoteConfigDefaults::Build());
  FetchDataAsync();
}

// Dates are UTC calendar dates of the run's wall clock, for the stored times and for today alike.
void FirebaseManager::CheckRetention() {
  const std::int64_t now = AppDelegate::GetTime();
  const int last = engine::PlayerPrefs::GetInt(kLastRetentionKey, 0);
  // 0 stands for no retention event so far. Otherwise a second start on the same calendar day
  // stops here, whichever way the clock moved within the day.
  if (last != 0 && std::abs(DaysBetween(last, now)) == 0) return;
  // The first-open time is written once and then kept, as every later day count is measured from
  // it. The first run gives "retentionDay00"; a start three calendar days later gives
  // "retentionDay03".
  if (!engine::PlayerPrefs::HasKey(kFirstOpenKey))
    engine::PlayerPrefs::SetInt(kFirstOpenKey, static_cast<int>(now));
  const int firstOpen = engine::PlayerPrefs::GetInt(kFirstOpenKey, static_cast<int>(now));
  LogAnalyticsEvent(RetentionEventName(DaysBetween(firstOpen, now)));
  engine::PlayerPrefs::SetInt(kLastRetentionKey, static_cast<int>(now));
}

void FirebaseManager::FetchDataAsync() {
  // The callback captures this manager by bare pointer, as in Init, and must not outlive it.
  remoteConfig().Fetch(0, [this](FetchStatus status) { FetchComplete(status); });
}

// All three outcomes go on to RemoteConfigFetchComplete, so a failed fetch delays nothing that
// waits for its end. Only a completed one activates the new values; after the other two the values
// in force stay as they were.
void FirebaseManager::FetchComplete(FetchStatus status) {
  switch (status) {
    case FetchStatus::Canceled:
      Log::L("FirebaseManager -> Fetch canceled.");
      break;
    case FetchStatus::Faulted:
      Log::L("FirebaseManager -> Fetch encountered an error.");
      break;
    case FetchStatus::Completed:
      // Called without a callback, so the listener below runs as soon as this call returns and
      // does not learn whether any value changed.
      remoteConfig().Activate();
      break;
  }
  RemoteConfigFetchComplete();
}

void FirebaseManager::RemoteConfigFetchComplete() {
  // A failing listener must not keep the attribution service from starting.
  try {
    if (FetchCompleteCallback) FetchCompleteCallback();
  } catch (const std::exception& e) {
    spdlog::error("FirebaseManager: fetch listener failed: {}", e.what());
  }
  // Stands outside the try block, so it runs after a listener that threw a standard exception as
  // well; an empty hook is simply skipped.
  if (startAttribution) startAttribution();
}

void FirebaseManager::LogAnalyticsEvent(const std::string& eventName) {
  if (!firebaseInitialized) return;
  analytics().LogEvent(Underscored(eventName));
}

void FirebaseManager::LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                        const std::string& paramValue) {
  if (!firebaseInitialized) return;
  analytics().LogEvent(Underscored(eventName), {{Underscored(paramName), Underscored(paramValue)}});
}

// Sends two events for one level: the predefined level_end with the level and its result as
// parameters, and one with the level in its own name, such as "level_finished_12". The level text
// goes out as given, without the dot replacement of LogAnalyticsEvent.
void FirebaseManager::Analytics_LevelFinished(const std::string& levelCounter) {
  analytics().LogEvent(IAnalyticsService::kEventLevelEnd,
                       {{IAnalyticsService::kParamLevelName, levelCounter},
                        {IAnalyticsService::kParamSuccess, std::string("Success")}});
  analytics().LogEvent("level_finished_" + levelCounter);
}

void FirebaseManager::Analytics_LevelFailed(const std::string& levelCounter) {
  analytics().LogEvent(IAnalyticsService::kEventLevelEnd,
                       {{IAnalyticsService::kParamLevelName, levelCounter},
                        {IAnalyticsService::kParamSuccess, std::string("Fail")}});
  analytics().LogEvent("level_failed_" + levelCounter);
}

void FirebaseManager::Analytics_Login() {
  Log::L("Logging a login event.");
  analytics().LogEvent(IAnalyticsService::kEventLogin);
}

void FirebaseManager::Analytics_PurchaseEvent(const std::string& productID) {
  analytics().LogEvent(IAnalyticsService::kEventPurchase,
                       {{IAnalyticsService::kParamItemId, productID}});
}

void FirebaseManager::Analytics_ConversionValueUpdated(int conversionValue) {
  // Widened to 64 bits to match the integer alternative of AnalyticsParam, so the value is sent as
  // a number and not as text.
  analytics().LogEvent("conversion_value_updated",
                       {{"Conversion_Value", std::int64_t{conversionValue}}});
}

std::optional<RemoteValue> FirebaseManager::GetRemoteValue(const std::string& key) const {
  // Being const, this does not create a service as remoteConfig() would; until one exists each key
  // answers none.
  if (!remoteConfig_) return std::nullopt;
  return remoteConfig_->GetValue(key);
}

}  // namespace Tovrik
