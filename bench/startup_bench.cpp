// Start-up of the game to an interactive home (the start-up overlay gone, Play on the hub), on a
// fresh data folder (first run: the database is created and filled) and on a used one (a later
// run), at the game's own frame rate:
//  - in process, as the binary puts a run together (app::InstallGame), stepped until Play is there;
//  - the deepfin binary itself, headless, for the game seconds of the overlay, beside the same
//    binary doing nothing (`--help`), which is the floor of any start of the process, and beside a
//    bare process (`/bin/true`), the floor of any start of any process (each through the same
//    shell, so the shell's own start is in every figure alike).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/testing/TestHost.h"
#include "src/services/networking/TelemetrySettings.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kPlay = "StartPanelFight/btnPlay";
// A first session lands in the Sniper's briefing after the overlay; its cross leads home.
constexpr const char* kBriefingCross = "PanelObjective/btnCross";
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 20;
// Game seconds from the start to the home hub: the overlay's 4 s and its closing.
constexpr const char* kOverlaySeconds = "4.5";

fs::path DataDir(const char* name) {
  return fs::temp_directory_path() / name;
}

// One run to an interactive home; the frames it took.
int RunToHome(const fs::path& dataDir) {
  engine::TestHostOptions options;
  options.assetsDir = DEEPFIN_ASSETS_DIR;
  options.dataDir = dataDir;
  options.seed = 7;
  options.frameSeconds = kFrameSeconds;
  options.setup = [](engine::Process& process) {
    Tovrik::TelemetrySettings::Current().host.clear();
    app::InstallGame(process, app::GameOptions{});
  };
  options.firstScene = app::StartScene();
  engine::TestHost host(std::move(options));
  host.Start();
  int frames = 0;
  for (; frames < kMaxFrames; ++frames) {
    if (frames > 0 && !host.Find(kOverlay)) {
      if (host.Find(kPlay)) break;
      if (host.Find(kBriefingCross)) host.Tap(kBriefingCross);
    }
    host.Step();
  }
  host.End();
  return frames;
}

void BM_StartToHome(benchmark::State& state) {
  const bool fresh = state.range(0) == 0;
  const fs::path dataDir = DataDir("deepfin-startup-bench");
  fs::remove_all(dataDir);
  if (!fresh) RunToHome(dataDir);
  int frames = 0;
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      fs::remove_all(dataDir);
      state.ResumeTiming();
    }
    frames = RunToHome(dataDir);
  }
  fs::remove_all(dataDir);
  state.counters["frames"] = frames;
  state.SetLabel(fresh ? "fresh data folder" : "used data folder");
}
BENCHMARK(BM_StartToHome)->ArgName("used")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str());
}

std::string Binary() {
  return std::string("'") + DEEPFIN_BINARY + "'";
}

// A bare process through the same shell: what any start costs on this machine.
void BM_BareProcess(benchmark::State& state) {
  for (auto _ : state)
    if (Shell("/bin/true") != 0) state.SkipWithError("/bin/true failed");
}
BENCHMARK(BM_BareProcess)->Unit(benchmark::kMillisecond);

// The binary printing its usage: loading and static start-up only.
void BM_BinaryHelp(benchmark::State& state) {
  for (auto _ : state)
    if (Shell(Binary() + " --help") != 0) state.SkipWithError("deepfin --help failed");
}
BENCHMARK(BM_BinaryHelp)->Unit(benchmark::kMillisecond);

void BM_BinaryStartToHome(benchmark::State& state) {
  const bool fresh = state.range(0) == 0;
  const fs::path dataDir = DataDir("deepfin-startup-bench-binary");
  const std::string command = "DEEPFIN_TELEMETRY_HOST= " + Binary() +
                              " --headless --seed 7 --run-seconds " + kOverlaySeconds +
                              " --data-dir '" + dataDir.string() + "' --assets-dir '" +
                              DEEPFIN_ASSETS_DIR + "'";
  fs::remove_all(dataDir);
  if (!fresh) Shell(command);
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      fs::remove_all(dataDir);
      state.ResumeTiming();
    }
    if (Shell(command) != 0) state.SkipWithError("the headless run failed");
  }
  fs::remove_all(dataDir);
  state.SetLabel(fresh ? "fresh data folder" : "used data folder");
}
BENCHMARK(BM_BinaryStartToHome)->ArgName("used")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
