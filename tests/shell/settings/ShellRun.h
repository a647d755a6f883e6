#pragma once

#include <gtest/gtest.h>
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
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/LogCapture.h"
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

using LogLines = testsupport::LogCapture;

}  // namespace settingstest
