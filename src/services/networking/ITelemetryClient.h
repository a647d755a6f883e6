#pragma once

#include <functional>
#include <string>

namespace Tovrik {

// How one telemetry request ended: the HTTP status, or 0 and the transport error's text.
struct TelemetryResult {
  int status = 0;
  std::string error;
};

// The transport of the telemetry: fire-and-forget GET requests. GetAsync returns at once; `done`
// runs later on a background thread and must only log.
class ITelemetryClient {
 public:
  virtual ~ITelemetryClient() = default;
  // target: the path and query, e.g. "/deepcairngp/send_unpaid_user_current_status?udid=...".
  virtual void GetAsync(std::string target, std::function<void(const TelemetryResult&)> done) = 0;
};

}  // namespace Tovrik
