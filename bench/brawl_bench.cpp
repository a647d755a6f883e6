// One whole Brawl round, headless: the largest bot count, every prey, the boats and police zones,
// 30 frames per game second until the match ends. Reports game seconds per wall second.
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
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlSetup.h"
#include "src/modes/arena/brawl/FixedCreatureRoster.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"

namespace {

class NoTelemetry : public Tovrik::ITelemetryClient {
 public:
  void GetAsync(std::string, std::function<void(const Tovrik::TelemetryResult&)>) override {}
};

void BM_BrawlRound(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-brawl-bench";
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
    Tovrik::Networking::getInstance().SetClient(std::make_shared<NoTelemetry>());
    // Bots at the player's level: they turn away from the player instead of fighting, so all of
    // them swim the whole round.
    Tidebrawl::ArenaContext::Current().SetRoster(
        std::make_shared<Tidebrawl::FixedCreatureRoster>(2, 4));
    Tidebrawl::ArenaSetup setup;
    setup.botCount = Tidebrawl::BrawlTuning::kMaxBotCount;
    process.scenes().Register("BrawlBench", 96, [setup](engine::Scene& scene) {
      Tidebrawl::BrawlSetup::BuildArenaScene(scene, setup, 0);
    });
    process.scenes().LoadSceneNow("BrawlBench");
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    auto* manager = Tidebrawl::GameManager::Instance();
    while (!manager->isGameOver && process.clock().time() - start < 40.0) {
      process.loop().Step(1.0f / 30.0f);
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
  state.counters["game_s_per_round"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_BrawlRound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
