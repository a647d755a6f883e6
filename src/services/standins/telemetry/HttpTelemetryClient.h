#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/SharedLibrary.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/TelemetrySettings.h"

namespace Tovrik {

// The telemetry transport of this build: real GET requests (HTTPS with the server certificate
// checked against the system's certificate store; plain HTTP only to a loopback host when the
// settings allow it) sent one after another by a worker thread. With no host nothing is sent and
// one line says so. Destroying the client (at the end of the run) drops what has not started yet
// and joins the worker, so no request outlives the run. The HTTP client and TLS live in the HTTPS
// module, loaded by the worker before its first request.
class HttpTelemetryClient final : public ITelemetryClient {
 public:
  explicit HttpTelemetryClient(TelemetrySettings settings);
  ~HttpTelemetryClient() override;
  HttpTelemetryClient(const HttpTelemetryClient&) = delete;
  HttpTelemetryClient& operator=(const HttpTelemetryClient&) = delete;

  void GetAsync(std::string target, std::function<void(const TelemetryResult&)> done) override;

  // Waits until every request asked so far has completed; false when the timeout came first.
  bool WaitIdle(std::chrono::milliseconds timeout);
  bool enabled() const { return !settings_.host.empty(); }

 private:
  struct Job {
    std::string target;
    std::function<void(const TelemetryResult&)> done;
  };
  void Run();
  TelemetryResult Send(const std::string& target);

  engine::SharedLibrary https_;  // the HTTPS module; only the worker touches it
  TelemetrySettings settings_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace Tovrik
