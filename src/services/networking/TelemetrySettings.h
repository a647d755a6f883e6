#pragma once

#include <string>

namespace Tovrik {

// Where the telemetry requests go, held by the current run. The host name of the maker's web
// service is a setting: the environment variable DEEPFIN_TELEMETRY_HOST when set, else none, and
// with no host nothing is sent. Requests use HTTPS with the server certificate checked; plain HTTP
// is allowed only when a test asks for it and only to a loopback address (127.0.0.1, ::1,
// localhost).
struct TelemetrySettings {
  static constexpr const char* kHostVariable = "DEEPFIN_TELEMETRY_HOST";

  TelemetrySettings();
  static TelemetrySettings& Current();

  std::string host;  // empty: telemetry off
  int port = 0;      // 0: the scheme's default port
  bool plainHttpToLoopback = false;

  bool UsesPlainHttp() const;
  static bool IsLoopback(const std::string& host);
};

}  // namespace Tovrik
