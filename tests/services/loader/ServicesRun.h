#pragma once

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/services/ServiceRegistry.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/services/standins/analytics/AnalyticsSettings.h"
#include "src/services/standins/analytics/LocalAnalyticsService.h"
#include "src/services/standins/analytics/LocalRemoteConfig.h"
#include "tests/shell/home/HomeRun.h"
#include "tests/support/LogCapture.h"

namespace servicestest {

// 2024-03-01 12:00:00 UTC.
constexpr std::int64_t kWallClock = 1709294400;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr float kFrame = 1.0f / 60.0f;

// A telemetry transport that keeps every request target and answers 200.
class RecordingTelemetry : public Tovrik::ITelemetryClient {
 public:
  void GetAsync(std::string target,
                std::function<void(const Tovrik::TelemetryResult&)> done) override {
    {
      std::lock_guard lock(mutex_);
      targets_.push_back(target);
    }
    if (done) done({200, {}});
  }
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }
  // The targets of one endpoint.
  std::vector<std::string> To(const std::string& endpoint) const {
    std::vector<std::string> out;
    for (const auto& t : targets())
      if (t.find("/" + endpoint + "?") != std::string::npos) out.push_back(t);
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
};

using testsupport::LogCapture;

// The home runs of the shell's tests (home scene registered, a recording screen "Panel<id>" for
// every panel id, its id appended to `opened` when built) with the service layer installed. Each
// run gets the local analytics stand-ins (kept as `analytics` and `remote`) and a recording
// telemetry transport.
class ServicesRun : public hometest::HomeRun {
 protected:
  ServicesRun() : HomeRun("deepfin-services") {}

  engine::Process& StartRun(std::int64_t wallClock = kWallClock, std::uint64_t seed = 7) {
    engine::Process::End();
    engine::Process& process = HomeRun::StartRun(wallClock, true, seed);
    Tovrik::ServiceRegistry::Install(process);
    RecordEveryPanel();  // the services register real screens (12, 13); record them all again
    analytics = std::make_shared<Tovrik::LocalAnalyticsService>();
    remote = std::make_shared<Tovrik::LocalRemoteConfig>();
    Tovrik::FirebaseManager::GetInstance().SetServices(analytics, remote);
    telemetry = std::make_shared<RecordingTelemetry>();
    Tovrik::Networking::getInstance().SetClient(telemetry);
    opened.clear();
    return process;
  }

  std::filesystem::path DataDir() const { return dir_.path() / "data"; }
  void WriteRemoteConfig(const std::string& json) {
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / Tovrik::AnalyticsSettings::kRemoteConfigFileName) << json;
  }

  void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  double Now() const { return engine::Process::Current().clock().time(); }
  bool Opened(int id) const { return std::count(opened.begin(), opened.end(), id) > 0; }

  std::shared_ptr<Tovrik::LocalAnalyticsService> analytics;
  std::shared_ptr<Tovrik::LocalRemoteConfig> remote;
  std::shared_ptr<RecordingTelemetry> telemetry;
};

}  // namespace servicestest
