// A whole Submarine chase and a whole SharkDefense battle, headless, at the game's own frame rate
// (1/60 s frames), with the finger held down from the first frame: the chase until it ends (the
// gun firing into the enemy, the enemy ramming), the battle at a level given as the argument until
// a tower falls. The scene is built before the timed part; no telemetry host is set. Reports game
// seconds per wall second and the cost of a frame (and, for the battle, the units on the field in
// an average frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/shooting/sharkdefense/DefenseSetup.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/PlayerMoverDefense.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/SubmarineSetup.h"
#include "src/services/networking/TelemetrySettings.h"
#include "src/shop/modes/GameModeServices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kMaxGameSeconds = 120.0;

struct Totals {
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0, unitFrames = 0;
};

engine::Process& StartRun(const std::filesystem::path& dataDir) {
  std::filesystem::remove_all(dataDir);
  engine::Process& process = bench::StartBenchGame(dataDir);
  process.Get<engine::Input>();
  process.Get<engine::EventSystem>();
  return process;
}

// Steps frames with the finger down at the middle of the field until `over` or the time cap.
void Play(engine::Process& process, const std::function<bool()>& over,
          const std::function<int()>& units, Totals& totals) {
  process.Get<engine::Input>().InjectPointerDown(0, {540, 1000});
  const double start = process.clock().time();
  const auto t0 = std::chrono::steady_clock::now();
  while (!over() && process.clock().time() - start < kMaxGameSeconds) {
    process.loop().Step(kFrameSeconds);
    ++totals.frames;
    if (units) totals.unitFrames += units();
  }
  totals.wallSeconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  totals.gameSeconds += process.clock().time() - start;
}

void Report(benchmark::State& state, const Totals& t, bool withUnits) {
  state.counters["game_s_per_wall_s"] = t.gameSeconds / t.wallSeconds;
  state.counters["game_s_per_game"] = t.gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = t.wallSeconds * 1e6 / static_cast<double>(t.frames);
  if (withUnits)
    state.counters["units_on_field"] =
        static_cast<double>(t.unitFrames) / static_cast<double>(t.frames);
}

void BM_SubmarineChase(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-submarine-bench";
  Totals totals;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Process& process = StartRun(dataDir);
    Dunetrail::SubmarineSetup::Register(process.scenes(), std::make_shared<GameModeServices>());
    process.scenes().LoadSceneNow(Dunetrail::SubmarineSetup::kScene);
    state.ResumeTiming();
    Play(
        process,
        [] {
          auto* manager = Dunetrail::GameManager::Instance();
          return !manager || manager->isGameOver;
        },
        {}, totals);
    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  Report(state, totals, false);
}

BENCHMARK(BM_SubmarineChase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SharkDefenseBattle(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-defense-bench";
  Totals totals;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Process& process = StartRun(dataDir);
    engine::PlayerPrefs::SetInt(wall_keep::GameManager_def::kLevelKey,
                                static_cast<int>(state.range(0)));
    wall_keep::DefenseSetup::Register(process.scenes(), std::make_shared<GameModeServices>());
    process.scenes().LoadSceneNow(wall_keep::DefenseSetup::kScene);
    state.ResumeTiming();
    Play(
        process,
        [] {
          return wall_keep::GameManager_def::IsInstanceNull() ||
                 wall_keep::GameManager_def::Instance().isGameOver;
        },
        [&process] {
          int n = 0;
          for (engine::GameObject* root : process.scenes().activeScene().GetRootGameObjects())
            n += root->GetComponent<wall_keep::PlayerMoverDefense>() != nullptr;
          return n;
        },
        totals);
    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  Report(state, totals, true);
}

BENCHMARK(BM_SharkDefenseBattle)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
