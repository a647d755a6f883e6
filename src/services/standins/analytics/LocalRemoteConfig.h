#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/services/analytics/IRemoteConfigService.h"

namespace Tovrik {

// The local remote-configuration service. A fetch takes AnalyticsSettings::fetchSeconds of engine
// time and then reads the remote values from a JSON object file (AnalyticsSettings::
// RemoteConfigPath: --remote-config FILE, else remote-config.json in the data folder), for
// example {"CrossPromoMiniOn": 1, "NotificationDays": "1,3"}. A missing file is a completed fetch
// without values; a file that is not a JSON object is a failed fetch (one log line). Until the
// fetched values are activated every key answers its registered default. Activated values are
// kept in the data folder (AnalyticsSettings::ActiveValuesPath) and are the active ones of the
// next start until its own activation, as a phone keeps them; a kept file that cannot be read is
// logged once and the start uses the defaults. Make it with std::make_shared (a pending fetch
// holds it weakly).
class LocalRemoteConfig final : public IRemoteConfigService,
                                public std::enable_shared_from_this<LocalRemoteConfig> {
 public:
  // Reads the values activated in an earlier run, when a run is going.
  LocalRemoteConfig();

  void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) override;
  void Fetch(int cacheExpirationSeconds, std::function<void(FetchStatus)> done) override;
  void Activate(std::function<void(bool)> done = {}) override;
  std::optional<RemoteValue> GetValue(const std::string& key) const override;

  // The values of a remote-config file's text; nothing (one log line naming `source`) when it is
  // not a JSON object. Values that are no number, switch or text are left out with a line each.
  static std::optional<std::map<std::string, RemoteValue>> ParseValues(const std::string& text,
                                                                       const std::string& source);

  // Scripting: makes the next fetches end this way without reading the file (none: read it).
  void SetFetchOutcome(std::optional<FetchStatus> outcome) { forced_ = outcome; }

  // What was recorded.
  const std::vector<std::pair<std::string, RemoteValue>>& defaults() const { return defaultList_; }
  int fetches() const { return fetches_; }
  int lastCacheExpiration() const { return lastExpiration_; }
  int activations() const { return activations_; }

 private:
  FetchStatus ReadFile();
  void LoadActive();
  void SaveActive() const;

  std::vector<std::pair<std::string, RemoteValue>> defaultList_;
  std::map<std::string, RemoteValue> defaults_;
  std::map<std::string, RemoteValue> fetched_;
  std::map<std::string, RemoteValue> active_;
  bool hasFetched_ = false;
  bool keptUnusable_ = false;  // the kept file is replaced at the next activation
  std::optional<FetchStatus> forced_;
  int fetches_ = 0;
  int lastExpiration_ = -1;
  int activations_ = 0;
};

}  // namespace Tovrik
