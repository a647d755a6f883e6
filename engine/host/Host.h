#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/InputScript.h"
#include "engine/host/ScriptPlayer.h"

namespace engine {

class Renderer;
class SdlRenderer;

struct HostOptions {
  bool headless = true;  // no window: simulated clock, fixed frames as fast as it can
  int width = 540;       // window (or off-screen picture) size in pixels
  int height = 960;
  std::string title = "Deepfin";
  std::filesystem::path screenshotDir;  // where relative screenshot names go ("." when empty)
  double runSeconds = 0;                // > 0: stop after this much unscaled game time
  float frameStep = 1.0f / 60.0f;       // headless frame length
  std::optional<InputScript> script;
  bool audio = true;  // windowed runs open the sound device (headless runs record sounds only)
};

// Runs the main loop of a started run (Process::Start first): a window with a real clock, or
// headless with fixed simulated frames. It feeds window and script input, steps the frame loop and
// draws through the SDL renderer (in headless runs only when a screenshot is asked for).
class Host {
 public:
  explicit Host(HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Whether a window can be opened; `reason` says why not (starts SDL video when it can).
  static bool HasDisplay(std::string* reason);

  // Opens the window (or prepares off-screen drawing) and the sound output.
  bool Open(std::string* error);
  // Runs frames until quit, the window closes or the run time is over. Returns the exit code: 0, 1
  // when a script command failed, or the code of the game's StopRequest.
  int Run();
  // One frame.
  void Step();
  void Quit(int exitCode = 0);
  bool quitting() const { return quit_; }
  int exitCode() const { return exitCode_; }

  // Draws the current frame and writes it as PNG (relative names under screenshotDir).
  bool Screenshot(const std::filesystem::path& file);
  // The renderer (nullptr in a headless run before the first picture).
  Renderer* renderer();

 private:
  void PollWindowEvents();
  // Quits when the game asked the run to stop (StopRequest); true then.
  bool StopRequested();
  // The stop's message in the window until the player (or a signal) closes it.
  void ShowStopNotice(const std::string& message);
  void FinishRun();
  SdlRenderer& Offscreen();

  HostOptions options_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<ScriptPlayer> script_;
  bool opened_ = false;
  bool videoStarted_ = false;
  bool quit_ = false;
  bool finished_ = false;
  int exitCode_ = 0;
  bool minimized_ = false;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace engine
