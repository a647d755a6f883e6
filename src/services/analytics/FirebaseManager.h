#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/services/analytics/IAnalyticsService.h"
#include "src/services/analytics/IRemoteConfigService.h"

namespace Tovrik {

// The single entry to the analytics and remote-configuration service. Init (once per run, by the
// start-up overlay) counts the app start, checks the service's dependencies and, when they are
// available, switches the service on, sends the app-open event and the retention-day event (at most
// one per calendar day), registers the remote-configuration defaults and fetches the remote values;
// when the fetch ends the attribution service is started.
//
// Screens and modes send events with LogAnalyticsEvent; they are dropped until the service is on.
// One object per run (GetInstance); the services default to the local stand-ins.
class FirebaseManager {
 public:
  // Preference keys.
  static constexpr const char* kFirstOpenKey = "firstOpenTimeStamp";
  static constexpr const char* kLastRetentionKey = "lastTimeRetentionTimeStamp";
  static constexpr int kSessionTimeoutMinutes = 30;

  FirebaseManager();
  ~FirebaseManager();

  // The run's object, created on first use; Instance does not create it (null before).
  static FirebaseManager& GetInstance();
  static FirebaseManager* Instance();

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;
  // Called at the end of every remote fetch, before the attribution service starts.
  std::function<void()> FetchCompleteCallback;
  // Starts the attribution service (TenjinManager.Instance.Init); set by the attribution service
  // when it is installed, empty until then.
  std::function<void()> startAttribution;

  // True once the service is on (TagManager's readiness).
  bool IsInitiated() const { return firebaseInitialized; }

  void Init();

  // Events; "." becomes "_" in the name, the parameter name and the value. Dropped (silently) while
  // the service is not on.
  void LogAnalyticsEvent(const std::string& eventName);
  void LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);

  // Fixed-form events, sent whatever the service's state.
  void Analytics_LevelFinished(const std::string& levelCounter);
  void Analytics_LevelFailed(const std::string& levelCounter);
  void Analytics_Login();
  void Analytics_PurchaseEvent(const std::string& productID);
  void Analytics_ConversionValueUpdated(int conversionValue);

  // The remote-configuration value of a key: the activated remote value, else the registered
  // default; none for a key the service does not know.
  std::optional<RemoteValue> GetRemoteValue(const std::string& key) const;

  // The fetch chain.
  void FetchDataAsync();
  void FetchComplete(FetchStatus status);
  void RemoteConfigFetchComplete();

  // The outside services; nullptr puts the local stand-in back. Set before Init.
  void SetServices(std::shared_ptr<IAnalyticsService> analytics,
                   std::shared_ptr<IRemoteConfigService> remoteConfig);
  IAnalyticsService& analytics();
  IRemoteConfigService& remoteConfig();
  const IRemoteConfigService* remoteConfigIfAny() const { return remoteConfig_.get(); }

 private:
  void OnDependencies(DependencyStatus status);
  void StartService();
  void CheckRetention();

  std::shared_ptr<IAnalyticsService> analytics_;
  std::shared_ptr<IRemoteConfigService> remoteConfig_;
  bool initCalled_ = false;
};

}  // namespace Tovrik
