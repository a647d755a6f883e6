#include "src/services/networking/TelemetrySettings.h"

#include <cstdlib>

#include "engine/core/Process.h"

namespace Tovrik {

TelemetrySettings::TelemetrySettings() {
  if (const char* fromEnvironment = std::getenv(kHostVariable)) host = fromEnvironment;
}

TelemetrySettings& TelemetrySettings::Current() {
  return engine::Process::Current().Get<TelemetrySettings>();
}

bool TelemetrySettings::UsesPlainHttp() const {
  return plainHttpToLoopback && IsLoopback(host);
}

bool TelemetrySettings::IsLoopback(const std::string& name) {
  return name == "127.0.0.1" || name == "::1" || name == "localhost";
}

}  // namespace Tovrik
