#include "src/services/standins/analytics/AnalyticsSettings.h"

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/ProcessSingleton.h"

namespace Tovrik {

AnalyticsSettings& AnalyticsSettings::Current() {
  return core::ProcessSingleton<AnalyticsSettings>::Get();
}

std::filesystem::path AnalyticsSettings::RemoteConfigPath() const {
  // A file set explicitly is returned as it is, not joined to the data folder.
  if (!remoteConfigFile.empty()) return remoteConfigFile;
  return engine::Process::Current().platform().PersistentDataPath() / kRemoteConfigFileName;
}

std::filesystem::path AnalyticsSettings::ActiveValuesPath() {
  return engine::Process::Current().platform().PersistentDataPath() / kActiveValuesFileName;
}

std::filesystem::path AnalyticsSettings::EventsPath() {
  return engine::Process::Current().platform().PersistentDataPath() / kEventsFileName;
}

}  // namespace Tovrik
