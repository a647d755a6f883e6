// One whole Breach evolution round, headless, at 1/60 s frames: the scene as the game builds it
// (two bots, the shoals, birds, clocks and jellyfish), the round started by a touch and the shark
// steered round and round by the joystick until the clock runs out. The data is opened and the
// scene built before the timed part; no telemetry host is set, as in an ordinary run. Reports game
// seconds per wall second, the cost of a frame and the prey alive in an average frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/arena/breach/BreachBuilder.h"
#include "src/modes/arena/breach/BreachSetup.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/ServiceBreachServices.h"
#include "src/modes/arena/breach/SpawnManager.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

void BM_BreachRound(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-breach-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0, preyFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    auto& input = process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    Reefgulp::BreachSetup::Register(process.scenes(), std::make_shared<GameModeServices>(),
                                    std::make_shared<Reefgulp::ServiceBreachServices>());
    process.scenes().LoadSceneNow(Reefgulp::BreachSetup::kScene);
    process.loop().Step(kFrameSeconds);
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    auto* manager = Reefgulp::GameManagerFA::Instance();
    auto* spawns = engine::GameObject::Find("SpawnManager");
    const engine::Vector2 centre{540, 960};
    input.InjectPointerDown(0, centre);
    while (!manager->isGameOver && process.clock().time() - start < 40.0) {
      // The finger circles 300 px round where it went down: the joystick steers in a circle.
      const float a = static_cast<float>(process.clock().time() - start) * 0.8f;
      input.InjectPointerMove(0, centre + engine::Vector2{std::cos(a), std::sin(a)} * 300.0f);
      process.loop().Step(kFrameSeconds);
      ++frames;
      if (spawns) {
        for (engine::Transform* shoal : spawns->transform().children())
          preyFrames += shoal->childCount();
      }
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
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
  state.counters["prey_alive"] = static_cast<double>(preyFrames) / static_cast<double>(frames);
}

BENCHMARK(BM_BreachRound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
