// One whole Brawl round, headless, at the game's own frame rate (1/60 s frames): the largest bot
// count, the boats and police zones, and a prey count given as the argument (150 is the game's).
// The data is opened and the scene built before the timed part; no telemetry host is set, as in an
// ordinary run. Reports game seconds per wall second for the round and the cost of a frame, whole
// and per prey placed, and the prey alive in an average frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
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
#include "src/modes/arena/brawl/ServiceBrawlServices.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

void BM_BrawlRound(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-brawl-bench";
  const int prey = static_cast<int>(state.range(0));
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0, preyFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    process.Get<engine::Input>();
    // Bots at the player's level: they turn away from the player instead of fighting, so all of
    // them swim the whole round.
    Tidebrawl::ArenaContext::Current().SetRoster(
        std::make_shared<Tidebrawl::FixedCreatureRoster>(2, 4));
    Tidebrawl::ArenaContext::Current().SetServices(
        std::make_shared<GameModeServices>(), std::make_shared<Tidebrawl::ServiceBrawlServices>());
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
      // The prey still in the water (the creatures eat most of a long round's).
      if (manager->NPCContainer) preyFrames += manager->NPCContainer->transform().childCount();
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
  state.counters["prey_alive"] = static_cast<double>(preyFrames) / static_cast<double>(frames);
}

BENCHMARK(BM_BrawlRound)
    ->ArgName("prey")
    ->Arg(75)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A fixed piece of work with no game code in it: a chase through 256 KB of shuffled indices (the
// size of a round's working set, held in the core's second-level cache) beside a chain of float
// multiplies. The host this runs on changes speed over the day, by up to about twice; this figure
// taken next to the round's tells the host's speed at the moment, so that rounds timed at
// different times can be compared.
void BM_HostReference(benchmark::State& state) {
  constexpr std::size_t kSlots = 65536;
  std::vector<std::uint32_t> order(kSlots), next(kSlots);
  std::iota(order.begin(), order.end(), 0u);
  std::shuffle(order.begin(), order.end(), std::mt19937(1));
  for (std::size_t i = 0; i < kSlots; ++i) next[order[i]] = order[(i + 1) % kSlots];  // one cycle
  std::uint32_t at = 0;
  float f = 1.0f;
  for (auto _ : state) {
    for (int i = 0; i < 1 << 20; ++i) {
      at = next[at];
      f = f * 1.0000001f + 0.5f;
    }
    benchmark::DoNotOptimize(at);
    benchmark::DoNotOptimize(f);
  }
}

BENCHMARK(BM_HostReference)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
