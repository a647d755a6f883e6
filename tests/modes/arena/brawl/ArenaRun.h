/*
 * Runs the arena scene in a headless process with fixed inputs, and replaces telemetry, remote
 * configuration and the HUD with objects a test can fill or read. StartArena comes first: it
 * starts the process, installs the replacements, loads the scene and runs one frame. After that a
 * test moves time with Step or Advance and reaches the match through Manager and Player. TearDown
 * ends the process before the fixture's members are destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "src/core/RemoteConfigSource.h"
#include "src/core/TagManager.h"
#include "src/modes/arena/brawl/ArenaBuilder.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlSetup.h"
#include "src/modes/arena/brawl/FixedCreatureRoster.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/ServiceBrawlServices.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/shop/modes/GameModeServices.h"
#include "tests/support/TempDir.h"

namespace Tidebrawl {

namespace arenatest {

// Telemetry requests kept instead of sent.
class RecordingTelemetry : public Tovrik::ITelemetryClient {
 public:
  // The callback is dropped without being called, so a request recorded here never gets a result.
  void GetAsync(std::string target, std::function<void(const Tovrik::TelemetryResult&)>) override {
    std::lock_guard lock(mutex);
    targets.push_back(std::move(target));
  }
  // Counts the targets that contain `part`, not its occurrences: a target holding it twice adds 1.
  // The lock lets this run while another thread records; reading `targets` directly bypasses it.
  int Count(const std::string& part) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (const auto& t : targets) n += t.find(part) != std::string::npos;
    return n;
  }
  std::mutex mutex;
  std::vector<std::string> targets;
};

// Remote values set by a test (ready from the start).
class ScriptedRemote : public RemoteConfigSource {
 public:
  // Read afresh on each lookup, so a test may fill it before StartArena or change it during a run.
  std::map<std::string, double> numbers;
  bool IsReady() const override { return true; }
  bool HasKey(const std::string& key) const override { return numbers.count(key) > 0; }
  std::optional<std::string> GetString(const std::string& key) const override {
    if (!HasKey(key)) return std::nullopt;
    // The cast drops the fraction: 2.7 reads as "2". A value of 0.5 is thus "0" here but true in
    // GetBool.
    return std::to_string(static_cast<int>(numbers.at(key)));
  }
  std::optional<double> GetNumber(const std::string& key) const override {
    if (!HasKey(key)) return std::nullopt;
    return numbers.at(key);
  }
  std::optional<bool> GetBool(const std::string& key) const override {
    if (!HasKey(key)) return std::nullopt;
    return numbers.at(key) != 0;
  }
};

// The HUD calls of a match.
class RecordingPanel : public GamePanelPort {
 public:
  // One panel type per game over, in call order, so the size also tells how often the match ended.
  std::vector<int> gameOvers;
  int kills = 0, scorePops = 0, levelUps = 0;
  void LoadGameOver(const BrawlResult& result) override { gameOvers.push_back(result.panelType); }
  void UpdateKilledScore() override { ++kills; }
  void PlayScoreIndicatorTween() override { ++scorePops; }
  void PlayLevelUpTween() override { ++levelUps; }
};

constexpr float kFrame = 1.0f / 30.0f;

// Headless runs of the stand-alone arena scene: a seeded run, fixed creature levels, recorded
// telemetry and HUD calls, and 30 frames per second.
class ArenaRun : public ::testing::Test {
 protected:
  void TearDown() override {
    // A test that never called StartArena has no process to end.
    if (engine::Process::Running()) engine::Process::End();
  }

  // Starts a run and loads an arena; the match starts on its first frame unless `autoStart` is
  // false (then the scene holds the arena only).
  void StartArena(ArenaSetup setup, int playerLevel = 3, std::uint64_t seed = 11,
                  bool autoStart = true, bool keepHud = false) {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = "1.0";
    options.seed = seed;
    options.wallClockStart = 1709294400;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    // Installed before the scene loads, so that requests and lookups made while it is being built
    // already reach the replacements.
    Tovrik::Networking::getInstance().SetClient(telemetry);
    TagManager::SetRemoteConfigSource(remote);
    auto& ctx = ArenaContext::Current();
    ctx.SetServices(std::make_shared<GameModeServices>(), std::make_shared<ServiceBrawlServices>());
    ctx.SetRoster(std::make_shared<FixedCreatureRoster>(playerLevel, playerLevel));
    // Captured by value because the scene can be built again after StartArena has returned, as a
    // match restart does.
    process.scenes().Register("ArenaTest", 97, [setup, autoStart](engine::Scene& scene) {
      if (autoStart) {
        BrawlSetup::BuildArenaScene(scene, setup, 0);
      } else {
        // A named object, so the scope lasts until the lambda ends and covers the Build call.
        engine::Scene::BuildScope building(scene);
        ArenaBuilder::Build(scene, setup);
      }
    });
    process.scenes().LoadSceneNow("ArenaTest");
    // Set before the first frame so that HUD calls made during it are recorded.
    ctx.SetGamePanel(panel);
    Step();
    ctx.SetGamePanel(panel);  // over the plain HUD the scene opened
    if (engine::GameObject* hud = engine::GameObject::Find("GamePanel"); hud && !keepHud)
      engine::GameObject::Destroy(*hud);
  }
  // Zeroes these counts and leaves the other settings at their defaults; a test then raises just
  // what it needs, such as botCount = 2.
  static ArenaSetup Empty() {
    ArenaSetup s;
    s.botCount = 0;
    s.preyCount = 0;
    s.smallBoats = 0;
    s.policeBoats = 0;
    s.policeZones = 0;
    return s;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(kFrame);
  }
  // Rounds to the nearest frame: 0.12 s is 3.6 frames and runs 4. Less than half a frame runs
  // none.
  void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::Input& In() { return engine::Process::Current().Get<engine::Input>(); }
  // Looked up on each call, since a restart replaces the manager; don't keep the reference across
  // one. Neither this nor Player() checks for null, so without `autoStart` a match must be started
  // before Player() is used.
  Tidebrawl::GameManager& Manager() { return *Tidebrawl::GameManager::Instance(); }
  PlayerController& Player() { return *Manager().player(); }
  engine::Vector3 PlayerPos() { return Player().transform().position(); }
  // Puts the player at a point facing +z with a unit heading.
  void PlacePlayer(engine::Vector3 at, engine::Vector3 heading = {0, 0, 1}) {
    Player().transform().setPosition(at);
    Player().moveDirection = heading;
  }
  // A double tap at the screen centre (two presses 0.1 s apart).
  void DoubleTap() {
    In().InjectPointerDown(0, {540, 960});
    // Each press and release gets a frame of its own. One frame held and two released put the
    // second press 3 / 30 = 0.1 s after the first.
    Step();
    In().InjectPointerUp(0, {540, 960});
    Step(2);
    In().InjectPointerDown(0, {540, 960});
    Step();
    In().InjectPointerUp(0, {540, 960});
    Step();
  }

  testsupport::TempDir dir_{"deepfin-brawl"};
  std::shared_ptr<RecordingTelemetry> telemetry = std::make_shared<RecordingTelemetry>();
  std::shared_ptr<ScriptedRemote> remote = std::make_shared<ScriptedRemote>();
  std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
};

}  // namespace arenatest

}  // namespace Tidebrawl
