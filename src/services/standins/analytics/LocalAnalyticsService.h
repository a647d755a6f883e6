#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "src/services/analytics/IAnalyticsService.h"

namespace Tovrik {

// The local analytics service: every event is appended as one JSON line
// {"time":<unix seconds>,"name":"...","params":{...}} to analytics-events.jsonl in the data folder
// and kept in memory for tests. The dependency check answers after a short delay of engine time
// with the status a test or a person set (available by default).
class LocalAnalyticsService final : public IAnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParam> params;
  };

  LocalAnalyticsService();

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void SetSessionTimeoutMinutes(int minutes) override { sessionTimeoutMinutes_ = minutes; }
  void LogEvent(const std::string& name, std::vector<AnalyticsParam> params = {}) override;

  // Scripting.
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }
  void SetDependencyDelay(double seconds) { delay_ = seconds; }

  // What was recorded.
  const std::vector<Event>& events() const { return events_; }
  std::vector<std::string> EventNames() const;
  bool collectionEnabled() const { return collectionEnabled_; }
  int sessionTimeoutMinutes() const { return sessionTimeoutMinutes_; }
  int dependencyChecks() const { return checks_; }

 private:
  void Append(const Event& event) const;

  std::filesystem::path file_;
  DependencyStatus status_ = DependencyStatus::Available;
  double delay_;
  bool collectionEnabled_ = false;
  int sessionTimeoutMinutes_ = 0;
  int checks_ = 0;
  std::vector<Event> events_;
};

}  // namespace Tovrik
