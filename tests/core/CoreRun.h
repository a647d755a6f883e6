#pragma once

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Process.h"
#include "src/core/RemoteConfigSource.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace shelltest {

// 2024-03-01 12:00:00 UTC: a fixed wall clock for the runs of these tests.
constexpr std::int64_t kWallClock = 1709294400;

// A fixture that starts a run on a fresh data folder and ends it afterwards; Restart() ends the
// run and starts the next on the same folder.
class CoreRun : public ::testing::Test {
 protected:
  void SetUp() override { StartRun(); }
  void TearDown() override { engine::Process::End(); }

  void StartRun(const std::string& version = "1.0", std::int64_t wallClock = kWallClock) {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = version;
    options.seed = 12345;
    options.wallClockStart = wallClock;
    engine::Process::Start(options);
  }
  void Restart(const std::string& version = "1.0", std::int64_t wallClock = kWallClock) {
    engine::Process::End();
    StartRun(version, wallClock);
  }

  testsupport::TempDir dir_{"deepfin-shell-core"};
};

// A remote-configuration source scripted by the test: values by key, ready or not.
class FakeRemoteConfig : public RemoteConfigSource {
 public:
  using Value = std::variant<std::string, double, bool>;

  bool ready = true;
  std::map<std::string, Value> values;

  bool IsReady() const override { return ready; }
  bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
  std::optional<std::string> GetString(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
  }
  std::optional<double> GetNumber(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* number = std::get_if<double>(&it->second)) return *number;
    return std::nullopt;
  }
  std::optional<bool> GetBool(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* flag = std::get_if<bool>(&it->second)) return *flag;
    return std::nullopt;
  }
};

using testsupport::LogCapture;

}  // namespace shelltest
