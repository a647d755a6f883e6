/*
 * Sends telemetry GET requests one at a time from a worker thread. GetAsync queues a job and wakes
 * Run, which passes it to Send and then calls its callback on the worker thread with the mutex
 * released. mutex_ guards queue_, busy_ and stopping_, which also carry the signals for shutdown
 * and for WaitIdle.
 */
#include "src/services/standins/telemetry/HttpTelemetryClient.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "src/services/standins/telemetry/https/HttpsGet.h"

namespace Tovrik {

namespace {

constexpr long kConnectSeconds = 5;
constexpr long kTransferSeconds = 10;

std::string Authority(const TelemetrySettings& settings) {
  const bool plain = settings.UsesPlainHttp();
  std::string address = (plain ? "http://" : "https://") + settings.host;
  if (settings.port > 0) address += ":" + std::to_string(settings.port);
  return address;
}

// The module beside the executable (an installed game), else where the build put it.
engine::SharedLibrary OpenHttpsModule() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the executable's path cannot be read, the name stays empty and the build's path is used.
  const std::string beside =
      ec ? std::string() : (exe.parent_path() / "libdeepfin_https.so").string();
  if (!beside.empty() && std::filesystem::exists(beside, ec))
    return engine::SharedLibrary::Open({beside.c_str()});
  return engine::SharedLibrary::Open({DEEPFIN_HTTPS_MODULE});
}

}  // namespace

HttpTelemetryClient::HttpTelemetryClient(TelemetrySettings settings)
    : settings_(std::move(settings)) {
  // Without a host no thread starts, which is why the destructor tests joinable().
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
    // The callbacks of dropped jobs are not called.
    queue_.clear();
  }
  wake_.notify_all();
  // Waits for a request already being sent and its callback, since both use members of this
  // object.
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
  // An empty queue is not enough: the job being sent has already left it, and busy_ stands for
  // that one.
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
      // Set under the same lock as the pop, so WaitIdle cannot see an idle moment between the two.
      busy_ = true;
    }
    const TelemetryResult result = Send(job.target);
    // An exception leaving the thread's function would end the program.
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

TelemetryResult HttpTelemetryClient::Send(const std::string& target) {
  TelemetryResult result;
  // Loaded on first use, and tried again with each request while it is not loaded.
  if (!https_.loaded()) https_ = OpenHttpsModule();
  auto* get = https_.Function<DeepfinHttpsGetFn>(kDeepfinHttpsGetSymbol);
  if (!get) {
    result.error = "the HTTPS module is missing";
    return result;
  }
  const std::string authority = Authority(settings_);
  const DeepfinHttpsRequest request{authority.c_str(), target.c_str(), kConnectSeconds,
                                    kTransferSeconds, settings_.UsesPlainHttp() ? 0 : 1};
  DeepfinHttpsReply reply{};
  get(&request, &reply);
  result.status = reply.status;
  result.error = reply.error;
  return result;
}

}  // namespace Tovrik
