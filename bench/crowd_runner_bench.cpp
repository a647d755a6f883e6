// One whole level of the crowd runner headless at the game's own frame rate (1/60 s frames), with
// a crowd of 30, 100 or 300 members: "Tallyhorde" from the start tap down the middle of its road
// (its gates left out, so that the crowd keeps its size), through its group, spikes and jump pad,
// the finish line's camera turn and the boss's group, until the level ends. The data is opened and
// the scene built before the timed part. Reports game seconds per wall second and the wall cost of
// one member for one frame, which should stay flat as the crowd grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"
#include "src/modes/runner/tallyhorde/TallyhordeContext.h"
#include "src/modes/runner/tallyhorde/TallyhordeScene.h"
#include "src/modes/runner/tallyhorde/screens/MenuManager.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr const char* kScene = "Tallyhorde";

void BM_CrowdRunnerLevel(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-crowd-bench";
  double gameSeconds = 0, wallSeconds = 0, memberFrames = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    TallyhordeContext::Current().SetServices(std::make_shared<GameModeServices>());
    process.scenes().Register(kScene, 120,
                              [](engine::Scene& scene) { TallyhordeScene::Build(scene, kScene); });
    process.scenes().LoadSceneNow(kScene);
    process.loop().Step(kFrameSeconds);
    for (engine::Transform* piece : engine::GameObject::Find("Road/Track")->transform().children())
      if (piece->gameObject().name() == "GatePair") piece->gameObject().SetActive(false);
    PlayerManager& crowd = *PlayerManager::PlayerManagerInstance();
    crowd.dummy = members;
    crowd.MakeStickMan(members);
    engine::GameObject::Find(MenuManager::kName)->GetComponent<MenuManager>()->StartTheGame();
    GameMangerCount& hub = *GameMangerCount::Instance();
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    while (!hub.levelOver() && process.clock().time() - start < 120.0) {
      memberFrames += crowd.MemberCount();
      process.loop().Step(kFrameSeconds);
      ++frame;
    }
    frames += frame;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().time() - start;
    if (!hub.levelCompleted()) state.SkipWithError("the level did not reach its end");

    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["members"] = members;
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
  state.counters["us_per_member_frame"] = wallSeconds * 1e6 / memberFrames;
}

BENCHMARK(BM_CrowdRunnerLevel)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
