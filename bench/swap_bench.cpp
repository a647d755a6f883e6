// One whole level of the creature-swap game "Hatch Switch", headless, at the game's own frame rate
// (1/60 s frames): the first level run without steering (both heroes eat, grow and beat their
// enemies), the finish, a press every 0.1 s of the tap phase, the final shot and the boss's
// knock-back through the walls, until the result screen fixes the reward. The data is opened and
// the scene built before the timed part. Reports game seconds per wall second and the cost of a
// frame.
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
#include "src/modes/runner/hatchswitch/Collsion.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/HatchSwitchSetup.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFramesBetweenPresses = 6;

void BM_SwapLevel(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-swap-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    auto& input = process.Get<engine::Input>();
    Beatlaw::HatchSwitchSetup::Register(process.scenes(), std::make_shared<GameModeServices>());
    process.scenes().LoadSceneNow(Beatlaw::GM::kSceneName);
    process.loop().Step(kFrameSeconds);
    Beatlaw::GM::Instance()->StartIt();
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    const auto resultShown = [] {
      Beatlaw::UI* ui = Beatlaw::UI::Instance();
      return ui && ui->rewardFixed();
    };
    while (!resultShown() && process.clock().time() - start < 120.0) {
      Beatlaw::Collsion* rules = Beatlaw::Collsion::Instance();
      const bool tapping = rules && rules->StartTapRoutine;
      if (tapping && frame % kFramesBetweenPresses == 0)
        input.InjectPointerDown(0, {540, 960});
      else if (tapping && frame % kFramesBetweenPresses == 1)
        input.InjectPointerUp(0);
      process.loop().Step(kFrameSeconds);
      ++frame;
    }
    frames += frame;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().time() - start;
    if (!resultShown()) state.SkipWithError("the level did not reach its result");

    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
}

BENCHMARK(BM_SwapLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
