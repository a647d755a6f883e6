// One whole Sniper mission, headless, at the game's own frame rate (1/60 s frames): the scene
// "Longsight" as the game registers it, the first mission played to its end the way a player who
// cannot aim plays it: two shots into the open water turn both targets hostile, and they shoot the
// lookout down. The scene is built before the timed part; no telemetry host is set, as in an
// ordinary run. Reports game seconds per wall second for the mission and the cost of a frame.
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
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/ServiceSniperServices.h"
#include "src/modes/shooting/sniper/SniperSetup.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kMissionLimit = 120.0;  // game seconds

void Step(engine::Process& process, float seconds) {
  for (float t = 0; t < seconds; t += kFrameSeconds) process.loop().Step(kFrameSeconds);
}

// A shot through the scope at the open water above the reef.
void MissUpwards(engine::Process& process) {
  Longsight::PlayerController& player = *Longsight::MasterManager::Instance()->playerController();
  player.mainCamera->transform().setLocalEulerAngles({-20, 0, 0});
  player.ScopedIn();
  Step(process, 0.6f);
  player.Shoot();
  Step(process, 0.6f);
}

void BM_SniperMission(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-sniper-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::Process& process = bench::StartBenchGame(dataDir);
    process.Get<engine::Input>();
    Longsight::SniperSetup::Register(process.scenes(), std::make_shared<GameModeServices>(),
                                     std::make_shared<Longsight::ServiceSniperServices>());
    process.scenes().LoadSceneNow(Longsight::SniperSetup::kSceneName);
    process.loop().Step(kFrameSeconds);
    // What the briefing's Play does on the scene's side.
    Longsight::MasterManager& hub = *Longsight::MasterManager::Instance();
    hub.ShowEnvironment(0);
    hub.gameManager->state().Play(Longsight::LevelManager::CurrentLevelInfo());
    hub.levelManager->LoadLevel();
    const double start = process.clock().time();
    state.ResumeTiming();

    const auto t0 = std::chrono::steady_clock::now();
    MissUpwards(process);
    MissUpwards(process);
    const std::int64_t before = process.clock().frameCount();
    while (!hub.gameManager->isGameOver() && process.clock().time() - start < kMissionLimit)
      process.loop().Step(kFrameSeconds);
    Step(process, 3.5f);  // the failure routine: its panel and the cleared stage
    frames += process.clock().frameCount() - before;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().time() - start;

    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_mission"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
}

BENCHMARK(BM_SniperMission)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
