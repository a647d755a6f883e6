// One whole level of the stomping runner, headless, at the game's own frame rate (1/60 s frames):
// the first level run down the middle of its road, the finale's camera turn, the tap duel with a
// press every 0.1 s and the boss's knock-back, until the level ends. The data is opened and the
// scene built before the timed part. Reports game seconds per wall second and the cost of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/QuakestrideScene.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/ServiceFishRunServices.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFramesBetweenPresses = 6;

void BM_StompRunnerLevel(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-stomp-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    auto& input = process.Get<engine::Input>();
    Quakestride::RunnerContext::Current().SetServices(
        std::make_shared<GameModeServices>(),
        std::make_shared<Quakestride::ServiceFishRunServices>());
    process.scenes().Register(Quakestride::GameManager::kSceneName,
                              Quakestride::QuakestrideScene::kBuildIndex,
                              Quakestride::QuakestrideScene::Build);
    process.scenes().LoadSceneNow(Quakestride::GameManager::kSceneName);
    process.loop().Step(kFrameSeconds);
    auto* manager = Quakestride::GameManager::Instance();
    manager->StartIt();
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    while (!manager->levelEnded() && !manager->levelFailed() &&
           process.clock().time() - start < 120.0) {
      if (manager->IsFightScene && frame % kFramesBetweenPresses == 0)
        input.InjectPointerDown(0, {540, 960});
      else if (manager->IsFightScene && frame % kFramesBetweenPresses == 1)
        input.InjectPointerUp(0);
      process.loop().Step(kFrameSeconds);
      ++frame;
    }
    frames += frame;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().time() - start;
    if (!manager->levelEnded()) state.SkipWithError("the level did not reach its end");

    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
}

BENCHMARK(BM_StompRunnerLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
