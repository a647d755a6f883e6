// A whole car chase, headless, at 1/60 s frames: the chase is started on the first frame and the
// finger switches between the screen's right and left half every 2 s until the chase ends (the car
// destroyed, or the 30 seconds out). The scene is built before the timed part. Reports game seconds
// per wall second, the cost of a frame and the cars on the road in an average frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "src/modes/shooting/carchase/Car.h"
#include "src/modes/shooting/carchase/ChaseSetup.h"
#include "src/modes/shooting/carchase/GameManager.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kMaxGameSeconds = 60.0;

int CarsOnRoad(engine::Process& process) {
  int n = 0;
  for (engine::GameObject* root : process.scenes().activeScene().GetRootGameObjects())
    n += root->GetComponent<Roadrush::Car>() != nullptr;
  return n;
}

void BM_CarChase(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "deepfin-carchase-bench";
  double gameSeconds = 0, wallSeconds = 0;
  std::int64_t frames = 0, carFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::ProcessOptions options;
    options.dataDir = dataDir;
    options.assetsDir = DEEPFIN_ASSETS_DIR;
    options.seed = 42;
    engine::Process& process = engine::Process::Start(options);
    auto& input = process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    Roadrush::ChaseSetup::Register(process.scenes());
    process.scenes().LoadSceneNow(Roadrush::ChaseSetup::kChaseScene);
    process.loop().Step(kFrameSeconds);
    state.ResumeTiming();
    Roadrush::GameManager::Instance()->StartGame();
    const double start = process.clock().time();
    const auto t0 = std::chrono::steady_clock::now();
    bool right = false;
    double nextSwitch = start;
    for (;;) {
      auto* manager = Roadrush::GameManager::Instance();
      const double now = process.clock().time() - start;
      if (!manager || (manager->isGameOver && manager->timer < 0) || manager->moneyPaid() ||
          now > kMaxGameSeconds)
        break;
      if (process.clock().time() >= nextSwitch) {
        right = !right;
        input.InjectPointerUp(0);
        // The ends of the steering wheel's slider at the bottom of the screen.
        input.InjectPointerDown(0, {right ? 900.0f : 180.0f, 200});
        nextSwitch += 2;
      }
      process.loop().Step(kFrameSeconds);
      ++frames;
      carFrames += CarsOnRoad(process);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    gameSeconds += process.clock().time() - start;
    state.PauseTiming();
    engine::Process::End();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
  state.counters["cars_on_road"] = static_cast<double>(carFrames) / static_cast<double>(frames);
}

BENCHMARK(BM_CarChase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
