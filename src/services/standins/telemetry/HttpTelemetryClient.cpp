#include "src/services/standins/telemetry/HttpTelemetryClient.h"

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <memory>

namespace Tovrik {

namespace {

constexpr time_t kConnectSeconds = 5;
constexpr time_t kTransferSeconds = 10;

std::string Authority(const TelemetrySettings& settings) {
  const bool plain = settings.UsesPlainHttp();
  std::string address = (plain ? "http://" : "https://") + settings.host;
  if (settings.port > 0) address += ":" + std::to_string(settings.port);
  return address;
}

}  // namespace

HttpTelemetryClient::HttpTelemetryClient(TelemetrySettings settings)
    : settings_(std::move(settings)) {
  if (!enabled()) {
    spdlog::info("Networking: no telemetry host is set ({}); telemetry is not sent",
                 TelemetrySettings::kHostVariable);
    return;
  }
  worker_ = std::thread([this] { Run(); });
}

HttpTelemetryClient::~HttpTelemetryClient() {
  std::size_t dropped = 0;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped = queue_.size();
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (dropped > 0) spdlog::debug("Networking: {} telemetry requests dropped at the end", dropped);
}

void HttpTelemetryClient::GetAsync(std::string target,
                                   std::function<void(const TelemetryResult&)> done) {
  if (!enabled()) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back({std::move(target), std::move(done)});
  }
  wake_.notify_one();
}

bool HttpTelemetryClient::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

void HttpTelemetryClient::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
    }
    const TelemetryResult result = Send(job.target);
    try {
      if (job.done) job.done(result);
    } catch (const std::exception& e) {
      spdlog::warn("Networking: telemetry completion failed: {}", e.what());
    }
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
  {
    std::lock_guard lock(mutex_);
    busy_ = false;
  }
  idle_.notify_all();
}

TelemetryResult HttpTelemetryClient::Send(const std::string& target) const {
  TelemetryResult result;
  try {
    httplib::Client client(Authority(settings_));
    client.set_connection_timeout(kConnectSeconds, 0);
    client.set_read_timeout(kTransferSeconds, 0);
    client.set_write_timeout(kTransferSeconds, 0);
    client.set_keep_alive(false);
    client.set_follow_location(false);
    client.set_url_encode(false);  // the query is encoded already
    if (!settings_.UsesPlainHttp()) client.enable_server_certificate_verification(true);
    if (auto response = client.Get(target)) {
      result.status = response->status;
    } else {
      result.error = httplib::to_string(response.error());
    }
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace Tovrik
