#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "src/modes/arena/breach/BreachBuilder.h"
#include "src/modes/arena/breach/BreachContext.h"
#include "src/modes/arena/breach/BreachSetup.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/TimeCounter.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/shop/modes/GameModeServices.h"
#include "tests/support/TempDir.h"

namespace Reefgulp::breachtest {

// The consent and rating calls of the rounds, kept.
class RecordingBreachServices : public BreachServices {
 public:
  std::vector<int> consentLevels;
  int ratings = 0, delayedRatings = 0;
  void AskTrackingConsentAtLevel(int level) override { consentLevels.push_back(level); }
  void RateGameIfEligible() override { ++ratings; }
  void RateGameIfEligibleAtDelay(float) override { ++delayedRatings; }
};

// Telemetry requests kept instead of sent.
class RecordingTelemetry : public Tovrik::ITelemetryClient {
 public:
  void GetAsync(std::string target, std::function<void(const Tovrik::TelemetryResult&)>) override {
    targets.push_back(std::move(target));
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& t : targets) n += t.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> targets;
};

constexpr float kFrame = 1.0f / 30.0f;

// Headless runs of the evolution round's scene as the game registers it: a seeded run, the game's
// own mode services on a fresh data folder, 30 frames per second.
class BreachRun : public ::testing::Test {
 protected:
  void TearDown() override {
    if (engine::Process::Running()) engine::Process::End();
  }

  void StartProcess(std::uint64_t seed = 7) {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = "1.0";
    options.seed = seed;
    options.wallClockStart = 1709294400;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    Tovrik::Networking::getInstance().SetClient(telemetry);
    extras = std::make_shared<RecordingBreachServices>();
    BreachSetup::Register(process.scenes(), std::make_shared<GameModeServices>(), extras);
  }
  // Loads the round's scene with these scene values and runs its first frame.
  void StartRound(BreachBuilder::Setup setup = {}, std::uint64_t seed = 7) {
    if (!engine::Process::Running()) StartProcess(seed);
    engine::Process::Current().scenes().Register(
        "BreachTest", 97, [setup](engine::Scene& scene) { BreachBuilder::Build(scene, setup); });
    engine::Process::Current().scenes().LoadSceneNow("BreachTest");
    Step();
  }
  static BreachBuilder::Setup Quiet() {
    BreachBuilder::Setup s;
    s.botAmount = 0;
    s.birds = s.clocks = s.jellies = s.healthPickUps = 0;
    s.shoalFish = 0;
    s.sceneSharks = false;
    return s;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(kFrame);
  }
  void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::Input& In() { return engine::Process::Current().Get<engine::Input>(); }
  GameManagerFA& Manager() { return *GameManagerFA::Instance(); }
  PlayerControllerFA& Player() { return *Manager().player.get(); }
  TimeCounter& Clock() { return *Manager().timeCounter.get(); }
  // The first touch, at a point of the sea (a tap: press and release).
  void Touch(engine::Vector2 at = {540, 500}) {
    In().InjectPointerDown(0, at);
    Step();
    In().InjectPointerUp(0, at);
    Step();
  }
  // A fish, bird, clock or jellyfish of the scene's own kind, put in the shark's mouth: eaten
  // through the contact the next physics step finds.
  void Feed(engine::GameObject& (*make)(engine::Transform*), int n = 1) {
    for (int i = 0; i < n; ++i) {
      engine::GameObject& prey = make(nullptr);
      prey.transform().setPosition(Player().transform().position());
      Step();
    }
  }

  testsupport::TempDir dir_{"deepfin-breach"};
  std::shared_ptr<RecordingTelemetry> telemetry = std::make_shared<RecordingTelemetry>();
  std::shared_ptr<RecordingBreachServices> extras;
};

}  // namespace Reefgulp::breachtest
