// A whole BrawlShoot match, headless, at 1/60 s frames: a tap starts it, then the shark walks up
// the arena with a short drag held, firing on its own, until the match is decided (the arena
// cleared, the 35 seconds out, or the shark fallen). The scene is built before the timed part; no
// telemetry host is set. Reports game seconds per wall second and the cost of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/shooting/brawlshoot/BrawlShootSetup.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kMaxGameSeconds = 60.0;

void BM_BrawlShootMatch(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-brawlshoot-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    auto& input = process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    // Not a player's first match: no tutorial holds it.
    engine::PlayerPrefs::SetInt(Stillfire::UIManagerIdle::kTut2ShowCountKey, 1);
    Stillfire::BrawlShootSetup::Register(process.scenes(), std::make_shared<GameModeServices>());
    process.scenes().LoadSceneNow(Stillfire::BrawlShootSetup::kScene);
    process.loop().Step(kFrameSeconds);
    state.ResumeTiming();
    input.InjectPointerDown(0, {540, 700});
    process.loop().Step(kFrameSeconds);
    input.InjectPointerMove(0, {540, 705});
    const double start = process.clock().time();
    const auto t0 = std::chrono::steady_clock::now();
    for (;;) {
      auto* manager = Stillfire::GameManagerIdle::Instance();
      if (!manager || manager->outcomeSet() || process.clock().time() - start > kMaxGameSeconds)
        break;
      process.loop().Step(kFrameSeconds);
      ++frames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().time() - start;
    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_match"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
}

BENCHMARK(BM_BrawlShootMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
