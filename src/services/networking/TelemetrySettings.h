#pragma once

#include <string>

namespace Tovrik {

// Where the telemetry requests go, held by the current run. The host name of the maker's web
// service is a setting: the environment variable DEEPFIN_TELEMETRY_HOST when set (a port may follow
// in DEEPFIN_TELEMETRY_PORT), else none, and with no host nothing is sent. Requests use HTTPS with
// the server certificate checked; plain HTTP is allowed only to the loopback host (127.0.0.1 or
// localhost) and only when asked for (by a test, or by DEEPFIN_TELEMETRY_PLAIN_LOOPBACK=1 to
// watch the requests with a local server).
struct TelemetrySettings {
  static constexpr const char* kHostVariable = "DEEPFIN_TELEMETRY_HOST";
  static constexpr const char* kPortVariable = "DEEPFIN_TELEMETRY_PORT";
  static constexpr const char* kPlainLoopbackVariable = "DEEPFIN_TELEMETRY_PLAIN_LOOPBACK";

  TelemetrySettings();
  static TelemetrySettings& Current();

  std::string host;  // empty: telemetry off
  int port = 0;      // 0: the scheme's default port
  bool plainHttpToLoopback = false;

  bool UsesPlainHttp() const;
  static bool IsLoopback(const std::string& host);
};

}  // namespace Tovrik
