// deepfin: the game's executable. Parses the command line, checks the assets folder, the display,
// the input script and the player's storage, takes the data folder for this copy of the game,
// starts a run on it and hands it to the host's main loop. Every start it cannot make, and a
// storage fault during play, ends with one line on stderr and exit code 2.
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppScenes.h"
#include "app/DataFolderLock.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/StorageCheck.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitUsage = 2;

struct Options {
  std::string dataDir;
  std::string assetsDir = DEEPFIN_ASSETS_DIR;
  bool headless = false;
  std::uint64_t seed = 0;
  std::string inputScript;
  double runSeconds = 0;
  std::string screenshotDir;
  std::string scene;
  bool verbose = false;
  app::GameOptions game;
};

fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "deepfin";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "deepfin";
  return fs::path("deepfin-data");
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "deepfin: %s\n", message.c_str());
  return kExitUsage;
}

int RunGame(const Options& o) {
  std::error_code ec;
  if (!fs::is_directory(o.assetsDir, ec))
    return Fail("assets folder not found: " + fs::absolute(o.assetsDir, ec).string());

  engine::HostOptions host;
  host.headless = o.headless;
  host.runSeconds = o.runSeconds;
  host.screenshotDir = o.screenshotDir;
  if (!o.inputScript.empty()) {
    engine::InputScript::Error err;
    host.script = engine::InputScript::Load(o.inputScript, &err);
    if (!host.script) return Fail("input script refused: " + err.message());
  }
  if (!o.game.remoteConfigFile.empty()) {
    const fs::path file = o.game.remoteConfigFile;
    if (!fs::exists(file, ec)) return Fail("remote config file not found: " + file.string());
    if (!fs::is_regular_file(file, ec))
      return Fail("remote config " + file.string() + " is not a file");
  }
  if (!o.headless) {
    std::string why;
    if (!engine::Host::HasDisplay(&why))
      return Fail("no display found (" + why + "); use --headless to run without a window");
  }

  // The player's storage is checked, and the data folder taken for this copy of the game, before
  // the run reads or writes anything in it.
  const fs::path dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
  if (auto problem = db::StorageCheck::FolderProblem(dataDir)) return Fail(*problem);
  std::string lockProblem;
  const auto lock = app::DataFolderLock::Take(dataDir, &lockProblem);
  if (!lock) return Fail(lockProblem);
  if (auto problem = db::StorageCheck::PlayerFileProblem(dataDir)) return Fail(*problem);
  if (auto problem = db::StorageCheck::PrefsFileProblem(dataDir)) return Fail(*problem);

  engine::ProcessOptions p;
  p.dataDir = dataDir;
  p.assetsDir = o.assetsDir;
  p.headless = o.headless;
  p.seed = o.seed;
  // Both files passed their damage check above, with the folder taken: the run trusts it.
  p.checkedFiles = {dataDir / db::StorageCheck::kPlayerFile,
                    dataDir / db::StorageCheck::kPrefsFile};
  engine::Process& process = engine::Process::Start(p);
  spdlog::info("deepfin {}: data {}, assets {}{}", DEEPFIN_VERSION, p.dataDir.string(),
               p.assetsDir.string(), o.headless ? ", headless" : "");

  app::InstallGame(process, o.game);
  std::string first = o.scene.empty() ? app::StartScene() : o.scene;
  if (!process.scenes().HasScene(first)) {
    engine::Process::End();
    return Fail("unknown scene '" + first + "'");
  }
  process.scenes().LoadSceneNow(first);

  int code = 0;
  {
    engine::Host h(std::move(host));
    std::string why;
    if (!h.Open(&why)) {
      spdlog::error("deepfin: {}", why);
      code = 1;
    } else {
      code = h.Run();
    }
  }
  DatabaseManager::CloseOnQuit();
  engine::Process::End();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Deepfin: a game about sea creatures"};
  Options o;
  cli.add_option("--data-dir", o.dataDir,
                 "player data folder (default $XDG_DATA_HOME/deepfin or ~/.local/share/deepfin)");
  cli.add_option("--assets-dir", o.assetsDir, "packaged assets folder")->capture_default_str();
  cli.add_flag("--headless", o.headless, "no window: simulated clock, runs as fast as it can");
  cli.add_option("--seed", o.seed, "random seed (0: from the clock)");
  cli.add_option("--input-script", o.inputScript, "timed input events (see docs/input-script.md)");
  cli.add_option("--run-seconds", o.runSeconds, "stop after this much game time")
      ->check(CLI::PositiveNumber);
  cli.add_option("--screenshot-dir", o.screenshotDir, "folder for script screenshots");
  cli.add_option("--scene", o.scene, "start in this scene instead of the first one");
  cli.add_option(
      "--remote-config", o.game.remoteConfigFile,
      "JSON file of remote configuration values (default: remote-config.json in the data folder)");
  cli.add_option("--opened-by-notification", o.game.openedByNotification,
                 "start as if the local notification with this id was tapped");
  cli.add_flag("-v,--verbose", o.verbose, "debug logging");
  CLI11_PARSE(cli, argc, argv);
  // A file that may grow no further (a size limit) fails its write like a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);

  engine::log::Setup(o.verbose ? spdlog::level::debug : spdlog::level::info);
  return RunGame(o);
}
