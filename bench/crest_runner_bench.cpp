// One whole level of the transform runner, headless, at the game's own frame rate (1/60 s frames):
// the first level steered into the rock, bird and swimmer gates as a player would, the slowed
// finish with a press every 0.1 s on the tap meter, the boss carried into the walls, until the
// completion panel shows and pays. The data is opened and the scene built before the timed part.
// Reports game seconds per wall second and the cost of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/runner/crestshift/CrestshiftScene.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXContext.h"
#include "src/modes/runner/crestshift/QXController.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXGoForward.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFramesBetweenPresses = 6;

// Where the player steers on the first level: the lane of the gate ahead (left +2, right -2).
float LaneAt(float z) {
  if (z < 38) return 2;   // the rock gate, then the gems behind the wall
  if (z < 70) return -2;  // the bird gate over the spikes, its gems
  return 2;               // the swimmer's gate and the pool
}

void BM_CrestRunnerLevel(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-crest-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    auto& input = process.Get<engine::Input>();
    Quakestride::QXContext::Current().SetServices(std::make_shared<GameModeServices>());
    process.scenes().Register(Quakestride::QXGameManager::kSceneName,
                              Quakestride::CrestshiftScene::kBuildIndex,
                              Quakestride::CrestshiftScene::Build);
    process.scenes().LoadSceneNow(Quakestride::QXGameManager::kSceneName);
    process.loop().Step(kFrameSeconds);
    auto* manager = Quakestride::QXGameManager::Instance();
    auto* rules = manager->CollsionScript.get();
    auto* mover = rules->_goforwardScript.get();
    auto* ui = Quakestride::QXUiManager::Instance();
    manager->StartIt();
    const double start = process.clock().unscaledTime();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    while (!ui->CompleteUI->activeSelf() && !manager->failed() &&
           process.clock().unscaledTime() - start < 120.0) {
      if (rules->c && rules->c->isActiveAndEnabled()) {
        const float lane = LaneAt(mover->transform().position().z);
        rules->c->_positionX = lane;
        engine::Vector3 local = rules->transform().localPosition();
        local.z = lane;
        rules->transform().setLocalPosition(local);
      }
      if (rules->StartTapRoutine && frame % kFramesBetweenPresses == 0)
        input.InjectPointerDown(0, {540, 1500});
      else if (frame % kFramesBetweenPresses == 1)
        input.InjectPointerUp(0);
      process.loop().Step(kFrameSeconds);
      ++frame;
    }
    frames += frame;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().unscaledTime() - start;
    if (!ui->CompleteUI->activeSelf()) state.SkipWithError("the level did not reach its end");

    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
}

BENCHMARK(BM_CrestRunnerLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
