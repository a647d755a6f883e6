/*
 * Records analytics events in memory and as lines appended to a file, and answers dependency
 * checks through the delayed-call queue. An event enters the list first and is written from there,
 * so a failed file write still leaves it in memory.
 */
#include "src/services/standins/analytics/LocalAnalyticsService.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/services/standins/analytics/AnalyticsSettings.h"
#include "src/services/standins/analytics/DelayedCalls.h"

namespace Tovrik {

LocalAnalyticsService::LocalAnalyticsService()
    : file_(AnalyticsSettings::EventsPath()),
      delay_(AnalyticsSettings::Current().dependencyCheckSeconds) {}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  ++checks_;
  // Copied when the check is asked, so a status set while the answer waits reaches only later
  // checks. The queued call holds no pointer to the service and may outlive it.
  const DependencyStatus status = status_;
  DelayedCalls::Current().Post(delay_, [done = std::move(done), status] {
    if (done) done(status);
  });
}

void LocalAnalyticsService::LogEvent(const std::string& name, std::vector<AnalyticsParam> params) {
  events_.push_back({name, std::move(params)});
  Append(events_.back());
}

std::vector<std::string> LocalAnalyticsService::EventNames() const {
  std::vector<std::string> names;
  names.reserve(events_.size());
  for (const auto& event : events_) names.push_back(event.name);
  return names;
}

void LocalAnalyticsService::Append(const Event& event) const {
  nlohmann::json params = nlohmann::json::object();
  for (const auto& param : event.params)
    std::visit([&](const auto& value) { params[param.name] = value; }, param.value);
  const nlohmann::json line = {{"time", engine::Process::Current().clock().NowUnix()},
                               {"name", event.name},
                               {"params", params}};
  std::ofstream out(file_, std::ios::app);
  // An indent of -1 keeps the event on one line, and the replace handler substitutes invalid UTF-8
  // where the default would throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) spdlog::warn("analytics: could not append an event to {}", file_.string());
}

}  // namespace Tovrik
