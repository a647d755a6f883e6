// One whole Brawl round, headless, at the game's own frame rate (1/60 s frames): the largest bot
// count, the boats and police zones, and a prey count given as the argument (150 is the game's).
// The data is opened and the scene built before the timed part; no telemetry host is set, as in an
// ordinary run. Reports game seconds per wall second for the round and the cost of a frame, whole
// and per prey.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlSetup.h"
#include "src/modes/arena/brawl/FixedCreatureRoster.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/services/networking/TelemetrySettings.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

void BM_BrawlRound(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-brawl-bench";
  const int prey = static_cast<int>(state.range(0));
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::ProcessOptions options;
    options.dataDir = dataDir;
    options.assetsDir = DEEPFIN_ASSETS_DIR;
    options.seed = 42;
    options.wallClockStart = 1709294400;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    Tovrik::TelemetrySettings::Current().host.clear();
    ResourcesData::sharedManager().AmountOfResources(1);  // the player database, opened
    // Bots at the player's level: they turn away from the player instead of fighting, so all of
    // them swim the whole round.
    Tidebrawl::ArenaContext::Current().SetRoster(
        std::make_shared<Tidebrawl::FixedCreatureRoster>(2, 4));
    Tidebrawl::ArenaSetup setup;
    setup.botCount = Tidebrawl::BrawlTuning::kMaxBotCount;
    setup.preyCount = prey;
    process.scenes().Register("BrawlBench", 96, [setup](engine::Scene& scene) {
      Tidebrawl::BrawlSetup::BuildArenaScene(scene, setup, 0);
    });
    process.scenes().LoadSceneNow("BrawlBench");
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    auto* manager = Tidebrawl::GameManager::Instance();
    while (!manager->isGameOver && process.clock().time() - start < 40.0) {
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
  const double usPerFrame = wallSeconds * 1e6 / static_cast<double>(frames);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_round"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = usPerFrame;
  state.counters["us_per_prey_frame"] = usPerFrame / prey;
}

BENCHMARK(BM_BrawlRound)
    ->ArgName("prey")
    ->Arg(75)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
