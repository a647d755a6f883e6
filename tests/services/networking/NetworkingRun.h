/*
 * Sets up a run whose telemetry reports travel over real HTTP to a server inside the test process,
 * where they can be compared as text. SetUp fills the shared settings and device facts, then
 * builds a client from them and hands it to Networking. Tests trigger reports and call Sent(),
 * which waits for the client before it reads the server's list.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "services/networking/LoopbackServer.h"
#include "core/CoreRun.h"
#include "src/services/networking/ICountryCode.h"
#include "src/services/networking/NativeWrapper.h"
#include "src/services/networking/Networking.h"
#include "src/services/networking/SystemInfo.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/services/standins/telemetry/HttpTelemetryClient.h"

namespace servicestest {

class FixedCountryCode final : public Tovrik::ICountryCode {
 public:
  explicit FixedCountryCode(std::optional<std::string> code) : code_(std::move(code)) {}
  std::optional<std::string> GetDeviceCountryCode() override { return code_; }

 private:
  std::optional<std::string> code_;
};

// A run whose telemetry goes to a loopback server, with fixed device facts: OS "Android OS 11 /
// API-30" (blanks on purpose), model "Pixel 5", processor "ARM64", country "DE", English.
class NetworkingRun : public shelltest::CoreRun {
 protected:
  void SetUp() override {
    CoreRun::SetUp();
    InstallTelemetry();
  }
  void TearDown() override {
    client_.reset();
    CoreRun::TearDown();
  }

  void InstallTelemetry() {
    auto& settings = Tovrik::TelemetrySettings::Current();
    settings.host = "127.0.0.1";
    settings.port = server_.port();
    settings.plainHttpToLoopback = true;
    auto& system = Tovrik::SystemInfo::Current();
    system.operatingSystem = "Android OS 11 / API-30";
    system.deviceModel = "Pixel 5";
    system.processorType = "ARM64";
    Tovrik::NativeWrapper::SetCountryCodeSource(std::make_shared<FixedCountryCode>("DE"));
    // Built only now because it takes its host and port from the settings filled above.
    client_ = std::make_shared<Tovrik::HttpTelemetryClient>(settings);
    Tovrik::Networking::getInstance().SetClient(client_);
  }

  // Starts the run again with a new client. server_ is left alone, so the port stays the same and
  // its targets add up across restarts.
  void RestartRun() {
    client_.reset();
    Restart();
    InstallTelemetry();
  }

  // Every target the server has seen once the requests asked so far are done.
  std::vector<std::string> Sent() {
    // EXPECT rather than ASSERT, which needs a function returning void; after a timeout the
    // targets seen so far are still returned.
    EXPECT_TRUE(client_->WaitIdle(std::chrono::seconds(10)));
    return server_.targets();
  }

  static std::string Udid() { return engine::Process::Current().platform().DeviceId(); }
  static std::string Now() { return std::to_string(shelltest::kWallClock); }

  LoopbackServer server_;
  std::shared_ptr<Tovrik::HttpTelemetryClient> client_;
};

}  // namespace servicestest
