#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TempDir.h"

namespace settingstest {

// Runs of the game on one data folder, each with an empty scene "Bench" loaded, so that a test
// builds the objects it needs and steps frames. Restart() ends the run and starts the next on the
// same data folder.
class ShellRun : public ::testing::Test {
 protected:
  void TearDown() override {
    if (engine::Process::Running()) engine::Process::End();
  }

  engine::Process& StartRun() {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = assetsDir.empty() ? testsupport::AssetsDir() : assetsDir;
    options.appVersion = "1.0";
    options.seed = 11;
    options.systemLanguage = systemLanguage;
    options.wallClockStart = 1709294400;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    process.scenes().Register("Bench", 5, [](engine::Scene&) {});
    process.scenes().LoadSceneNow("Bench");
    return process;
  }
  engine::Process& Restart() {
    engine::Process::End();
    return StartRun();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(1.0f / 60.0f);
  }
  void Advance(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  static engine::NullAudioBackend& Audio() {
    return *engine::Process::Current().Get<engine::AudioSystem>().nullBackend();
  }

  std::string systemLanguage = "English";
  std::filesystem::path assetsDir;  // empty: the packaged assets of the build
  testsupport::TempDir dir_{"deepfin-shell-settings"};
};

// Collects the console lines written while it lives.
class LogLines {
 public:
  LogLines() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
    engine::log::Get();  // the game's console logger is the default one from here on
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  ~LogLines() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  int Count(const std::string& text) const {
    const auto lines = sink_->last_formatted();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace settingstest
