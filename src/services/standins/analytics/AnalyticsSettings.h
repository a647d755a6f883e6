#pragma once

#include <filesystem>
#include <string>

namespace Tovrik {

// Settings of the local analytics and remote-configuration stand-ins, held by the current run.
// The app sets remoteConfigFile from its command line (--remote-config FILE); without it the file
// "remote-config.json" of the data folder is read when it exists.
struct AnalyticsSettings {
  static constexpr const char* kEventsFileName = "analytics-events.jsonl";
  static constexpr const char* kRemoteConfigFileName = "remote-config.json";
  // The values activated last, kept for the next start like a phone's remote-config cache.
  static constexpr const char* kActiveValuesFileName = "remote-config-active.json";

  static AnalyticsSettings& Current();

  std::filesystem::path remoteConfigFile;  // empty: the data folder's remote-config.json
  double dependencyCheckSeconds = 0.1;     // how long the dependency check takes
  double fetchSeconds = 1.0;               // how long a fetch takes

  // The remote-configuration file this run reads.
  std::filesystem::path RemoteConfigPath() const;
  // The file of the values activated last (always in the data folder).
  static std::filesystem::path ActiveValuesPath();
  // The JSON-lines file the analytics events are appended to.
  static std::filesystem::path EventsPath();
};

}  // namespace Tovrik
