#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/services/ServiceRegistry.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/services/standins/analytics/AnalyticsSettings.h"
#include "src/services/standins/analytics/LocalAnalyticsService.h"
#include "src/services/standins/analytics/LocalRemoteConfig.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/PanelTable.h"
#include "tests/support/TempDir.h"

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

// Collects the console lines written while it lives.
class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024)) {
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  ~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> Lines() const { return sink_->last_formatted(); }
  int Count(const std::string& text) const {
    const auto lines = Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

// Runs of the game on one data folder with the service layer installed, the home scene registered
// and a recording screen for every panel id (an object "Panel<id>", its id appended to `opened`).
// Each run gets the local analytics stand-ins (kept as `analytics` and `remote`) and a recording
// telemetry transport.
class ServicesRun : public ::testing::Test {
 protected:
  void TearDown() override {
    if (engine::Process::Running()) engine::Process::End();
  }

  engine::Process& StartRun(std::int64_t wallClock = kWallClock, std::uint64_t seed = 7) {
    if (engine::Process::Running()) engine::Process::End();
    engine::ProcessOptions options;
    options.dataDir = DataDir();
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = "1.0";
    options.seed = seed;
    options.wallClockStart = wallClock;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    RegisterShellScenes(process.scenes());
    for (const PanelEntry& entry : PanelTable::All()) RecordPanel(entry.id);
    Tovrik::ServiceRegistry::Install(process);
    analytics = std::make_shared<Tovrik::LocalAnalyticsService>();
    remote = std::make_shared<Tovrik::LocalRemoteConfig>();
    Tovrik::FirebaseManager::GetInstance().SetServices(analytics, remote);
    telemetry = std::make_shared<RecordingTelemetry>();
    Tovrik::Networking::getInstance().SetClient(telemetry);
    opened.clear();
    return process;
  }
  void EndRun() { engine::Process::End(); }

  std::filesystem::path DataDir() const { return dir_.path() / "data"; }
  void WriteRemoteConfig(const std::string& json) {
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / Tovrik::AnalyticsSettings::kRemoteConfigFileName) << json;
  }

  void LoadHome() {
    engine::Process::Current().scenes().LoadSceneNow(HomeScene::kName);
    Step();
  }
  void ReturnHome() {
    engine::Process::Current().scenes().LoadScene(HomeScene::kBuildIndex);
    Step();
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(kFrame);
  }
  void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  double Now() const { return engine::Process::Current().clock().time(); }

  void RecordPanel(int id) {
    PanelRegistry::Current().Register(
        id, [this, id](engine::Transform* parent) -> engine::GameObject& {
          opened.push_back(id);
          engine::GameObject& panel =
              engine::GameObject::Create("Panel" + std::to_string(id), parent);
          engine::RectTransform::Of(panel).Stretch();
          return panel;
        });
  }
  bool Opened(int id) const { return std::count(opened.begin(), opened.end(), id) > 0; }

  testsupport::TempDir dir_{"deepfin-services"};
  std::vector<int> opened;
  std::shared_ptr<Tovrik::LocalAnalyticsService> analytics;
  std::shared_ptr<Tovrik::LocalRemoteConfig> remote;
  std::shared_ptr<RecordingTelemetry> telemetry;
};

}  // namespace servicestest
