#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/TestHost.h"

namespace engine {
class Process;
}
namespace Tovrik {
class LocalAdMediation;
}

namespace e2e {

// Runs of the whole game on one data folder, played through taps and drags on the test host, as
// the deepfin binary runs it: every subsystem installed by app::InstallGame, the run starting in
// app::StartScene (the home scene "RPGScene_Portrait"). Scene-level tests of the shell and the
// services use it too: they get every hook and port the binary has, and fill none themselves.
//
//   GameRun game(dir);
//   game.Start();
//   game.Advance(4.5f);  // the start-up overlay
//   ASSERT_TRUE(game.Tap("StartPanelFight/btnPlay"));
class GameRun {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30.0f;

  struct Options {
    std::uint64_t seed = 7;
    std::int64_t wallClockStart = 1'709'294'400;  // 2024-03-01 12:00:00 UTC
    float frameSeconds = kFrameSeconds;
    // Scenes of modes this build does not have yet ("Longsight" ...), registered after the
    // installation as empty scenes whose loads are counted (sceneLoads()).
    std::vector<std::string> standInScenes;
    // Scenes of the installation left out, as in a build without that mode.
    std::vector<std::string> leftOutScenes;
    // Home panels this build does not have yet (11, the quests ...), registered when the game has
    // no screen for the id: a full-screen object "StandInPanel<id>" with a "Close" button.
    std::vector<int> standInPanels;
  };

  explicit GameRun(std::filesystem::path dataDir, std::uint64_t seed = 7);
  GameRun(std::filesystem::path dataDir, Options options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Installs the game into a new run, as the binary does (app::InstallGame).
  static void InstallGame(engine::Process& process);

  engine::Process& Start();
  void End();
  engine::Process& Restart();

  engine::TestHost& host() { return *host_; }
  const engine::TestHost& host() const { return *host_; }
  // The run's ad-mediation stand-in, the one the game uses (scriptable per unit); null when no run
  // is going or another service was installed.
  Tovrik::LocalAdMediation* ads() const;
  // The ad unit of the game's rewarded videos (its setting's value in this run).
  static std::string RewardedAdUnit();

  void Advance(float seconds) { host_->Advance(seconds); }
  void Step(int frames = 1) { host_->Step(frames); }
  bool Tap(std::string_view path);
  bool Drag(std::string_view path, engine::Vector2 delta, float duration = 0.25f);
  // Active object at the path (see engine::UiPath::Find).
  bool Has(std::string_view path) const;
  std::optional<std::string> TextOf(std::string_view path) const;
  // Steps frames until an active object is at the path; false after `seconds`.
  bool WaitFor(std::string_view path, float seconds);
  // Steps frames until nothing active is at the path; false after `seconds`.
  bool WaitGone(std::string_view path, float seconds);
  bool WaitUntil(const std::function<bool()>& done, float seconds);
  // WaitFor, then a tap on it.
  bool TapWhenShown(std::string_view path, float seconds);
  const std::string& lastError() const { return host_->lastError(); }
  // The path of the UI element a tap on the middle of the object at `path` reaches (the topmost
  // one there); empty when none or no such object.
  std::string TopmostAt(std::string_view path) const;

  // The amount of a `resources` row of the player database, read from the file itself
  // (<data>/scores.sqlite) with a connection of its own; nothing when the file or row is missing.
  std::optional<long long> ResourceAmount(int resid) const;
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Writes the remote values the next runs fetch (<data>/remote-config.json, as the binary reads
  // it without --remote-config), e.g. R"({"SpinMeterEnabled": 0})".
  void WriteRemoteConfig(const std::string& json) const;
  // The names of the analytics events the run's analytics stand-in wrote, in order, from the data
  // folder's events file (analytics-events.jsonl); empty when there is none.
  std::vector<std::string> AnalyticsEvents() const;
  // The once-per-install keys stored in the events vault file (eventsvault.json).
  std::vector<std::string> VaultKeys() const;
  // How often each stand-in scene was loaded, over every run of this object.
  int SceneLoads(const std::string& scene) const;

 private:
  std::filesystem::path dataDir_;
  float frameSeconds_ = kFrameSeconds;  // the waits count frames of this length
  std::unique_ptr<engine::TestHost> host_;
  std::shared_ptr<std::vector<std::string>> loads_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace e2e
