/*
 * Serves configuration values from two layers, activated values over registered defaults, and
 * refills the upper layer in two steps. Fetch waits on the delayed-call queue and then reads the
 * file into a holding map that lookups do not consult. Activate copies that map over the active
 * one and writes it to disk, from where the constructor loads it in the next run. A failed fetch
 * leaves both the held and the active values as they were.
 */
#include "src/services/standins/analytics/LocalRemoteConfig.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/core/Process.h"
#include "src/core/FileText.h"
#include "src/services/standins/analytics/AnalyticsSettings.h"
#include "src/services/standins/analytics/DelayedCalls.h"

namespace Tovrik {

namespace {
// The integer test must precede the general number test, which also accepts integers: 1 becomes an
// int64, 1.5 a double. Null, arrays and nested objects give nullopt.
std::optional<RemoteValue> FromJson(const nlohmann::json& value) {
  if (value.is_boolean()) return RemoteValue{value.get<bool>()};
  if (value.is_number_integer()) return RemoteValue{value.get<std::int64_t>()};
  if (value.is_number()) return RemoteValue{value.get<double>()};
  if (value.is_string()) return RemoteValue{value.get<std::string>()};
  return std::nullopt;
}
}  // namespace

std::optional<std::map<std::string, RemoteValue>> LocalRemoteConfig::ParseValues(
    const std::string& text, const std::string& source) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
  // turns into a failed result.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    spdlog::warn("remote config: {} is not a JSON object; the fetch failed", source);
    return std::nullopt;
  }
  std::map<std::string, RemoteValue> values;
  for (const auto& [key, value] : root.items()) {
    if (auto converted = FromJson(value)) {
      values[key] = *converted;
    } else {
      spdlog::warn(
          "remote config: the value of \"{}\" is neither a number, a switch nor a text; "
          "it is left out",
          key);
    }
  }
  return values;
}

LocalRemoteConfig::LocalRemoteConfig() {
  if (engine::Process::Running()) LoadActive();
}

void LocalRemoteConfig::LoadActive() {
  const auto path = AnalyticsSettings::ActiveValuesPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string text;
  if (!FileText::ReadWhole(path, text)) {
    spdlog::warn("remote config: the kept values {} are not readable; the defaults are used",
                 path.string());
    // Remembered so that the next activation after a completed fetch rewrites the file even if the
    // values are unchanged.
    keptUnusable_ = true;
    return;
  }
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    spdlog::warn("remote config: the kept values {} are damaged; the defaults are used",
                 path.string());
    keptUnusable_ = true;
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (auto converted = FromJson(value)) active_[key] = *converted;
  }
}

void LocalRemoteConfig::SaveActive() const {
  if (!engine::Process::Running()) return;
  nlohmann::json root = nlohmann::json::object();
  for (const auto& entry : active_) {
    nlohmann::json& slot = root[entry.first];
    std::visit([&slot](const auto& v) { slot = v; }, entry.second);
  }
  const auto path = AnalyticsSettings::ActiveValuesPath();
  if (const auto problem = FileText::Replace(path, root.dump()))
    spdlog::warn("remote config: the activated values could not be kept in {}: {}", path.string(),
                 *problem);
}

void LocalRemoteConfig::SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) {
  // The list keeps the order and any repeated keys as given; in the lookup map the last value of a
  // repeated key wins.
  defaultList_ = std::move(defaults);
  defaults_.clear();
  for (const auto& [key, value] : defaultList_) defaults_[key] = value;
}

void LocalRemoteConfig::Fetch(int cacheExpirationSeconds, std::function<void(FetchStatus)> done) {
  ++fetches_;
  lastExpiration_ = cacheExpirationSeconds;
  // The weak pointer lets the service be destroyed while a fetch waits; done is then not called. A
  // forced outcome is read when the delay ends, so it also applies to fetches already waiting.
  DelayedCalls::Current().Post(
      AnalyticsSettings::Current().fetchSeconds, [weak = weak_from_this(), done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        const FetchStatus status = self->forced_ ? *self->forced_ : self->ReadFile();
        if (done) done(status);
      });
}

FetchStatus LocalRemoteConfig::ReadFile() {
  const auto path = AnalyticsSettings::Current().RemoteConfigPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // No file means no remote values: the next activation empties the active map and every key
    // falls back to its default.
    fetched_.clear();
    hasFetched_ = true;
    return FetchStatus::Completed;
  }
  std::string text;
  if (!FileText::ReadWhole(path, text)) {
    spdlog::warn("remote config: {} is not a readable file; the fetch failed, defaults are used",
                 path.string());
    return FetchStatus::Faulted;
  }
  auto values = ParseValues(text, path.string());
  if (!values) return FetchStatus::Faulted;
  fetched_ = std::move(*values);
  hasFetched_ = true;
  return FetchStatus::Completed;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
  ++activations_;
  // Compared before the copy below. With active {A: 1} and fetched {A: 2} the first call reports
  // true and a second one false. Without a completed fetch nothing is changed or saved.
  const bool changed = hasFetched_ && fetched_ != active_;
  if (changed || (hasFetched_ && keptUnusable_)) {
    active_ = fetched_;
    keptUnusable_ = false;
    SaveActive();
  }
  // Posted with no delay instead of called here, so done does not run inside Activate.
  if (done) DelayedCalls::Current().Post(0, [done = std::move(done), changed] { done(changed); });
}

std::optional<RemoteValue> LocalRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

}  // namespace Tovrik
