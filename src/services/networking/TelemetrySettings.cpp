/*
 * Reads the telemetry host, port and plain-HTTP switch from the environment at construction;
 * UsesPlainHttp then decides from the fields as they stand.
 */
#include "src/services/networking/TelemetrySettings.h"

#include <cstdlib>
#include <string>

#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"

namespace Tovrik {

TelemetrySettings::TelemetrySettings() {
  if (const char* fromEnvironment = std::getenv(kHostVariable)) host = fromEnvironment;
  if (const char* fromEnvironment = std::getenv(kPortVariable)) {
    // Text that is no whole number becomes 0, the scheme's default port.
    port = StringParse::ToInt(fromEnvironment).value_or(0);
  }
  if (const char* fromEnvironment = std::getenv(kPlainLoopbackVariable)) {
    plainHttpToLoopback = std::string(fromEnvironment) == "1";
  }
}

TelemetrySettings& TelemetrySettings::Current() {
  return core::ProcessSingleton<TelemetrySettings>::Get();
}

bool TelemetrySettings::UsesPlainHttp() const {
  return plainHttpToLoopback && IsLoopback(host);
}

bool TelemetrySettings::IsLoopback(const std::string& name) {
  return name == "127.0.0.1" || name == "localhost";
}

}  // namespace Tovrik
