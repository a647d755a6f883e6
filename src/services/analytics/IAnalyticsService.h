#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tovrik {

// The state of the analytics service's dependencies on the device, as its check reports it.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

// The status's name as the console line shows it ("Available", "UnavailableOther" ...).
const char* DependencyStatusName(DependencyStatus status);

// One event parameter: a name and a text or integer value.
struct AnalyticsParam {
  std::string name;
  std::variant<std::string, std::int64_t> value;
};

// What the game needs of an analytics service. A real SDK adapter implements it; the local
// stand-in (LocalAnalyticsService) writes the events to a file of the data folder. Every callback
// arrives on the engine's main thread.
class IAnalyticsService {
 public:
  // The service's predefined event and parameter names.
  static constexpr const char* kEventAppOpen = "app_open";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventPurchase = "purchase";
  static constexpr const char* kParamLevelName = "level_name";
  static constexpr const char* kParamSuccess = "success";
  static constexpr const char* kParamItemId = "item_id";

  virtual ~IAnalyticsService() = default;

  // Checks (and where it can, fixes) the service's dependencies; `done` gets the result later.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeoutMinutes(int minutes) = 0;
  virtual void LogEvent(const std::string& name, std::vector<AnalyticsParam> params = {}) = 0;
};

}  // namespace Tovrik
