#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/TestHost.h"

namespace engine {
class Process;
class SdlRenderer;
}  // namespace engine

namespace screens {

// Plays headless runs of the installed game and writes pictures of them: each run on a fresh data
// folder, the frame drawn off-screen at the chosen size and saved as PNG into the output folder.
// Keeps the list of pictures written (and of what could not be shown) for the contact sheet.
class ScreenShooter {
 public:
  struct Shot {
    std::string file;     // the PNG's name in the output folder
    std::string caption;  // what it shows
    std::string group;    // "Screens", "Panels", "Modes", "Creatures"
  };
  struct Options {
    std::filesystem::path outDir;
    std::filesystem::path assetsDir;
    int width = 540, height = 960;
    std::uint64_t seed = 3;
    // Extra set-up of every run after the game is installed (extra scenes of the tool).
    std::function<void(engine::Process&)> setup;
  };

  explicit ScreenShooter(Options options);
  ~ScreenShooter();
  ScreenShooter(const ScreenShooter&) = delete;
  ScreenShooter& operator=(const ScreenShooter&) = delete;

  // Ends a run still going and starts the next one in the home scene; `seconds` of it are played.
  engine::TestHost& NewRun(float seconds);
  engine::TestHost& host() { return *host_; }
  void Advance(float seconds) { host_->Advance(seconds); }
  // Draws the current frame and writes it; false (with a log line) when it cannot be written.
  bool Take(const std::string& file, const std::string& caption, const std::string& group);
  // Notes something that has no picture (a scene not in this build).
  void Missing(const std::string& caption, const std::string& why, const std::string& group);

  const std::vector<Shot>& shots() const { return shots_; }
  const std::vector<Shot>& missing() const { return missing_; }
  const std::filesystem::path& outDir() const { return options_.outDir; }

 private:
  Options options_;
  std::unique_ptr<engine::TestHost> host_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::vector<Shot> shots_;
  std::vector<Shot> missing_;
};

}  // namespace screens
