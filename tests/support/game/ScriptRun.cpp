/*
 * Plays an input script through a complete headless run and returns its exit code. PlayScript
 * loads the script first, then starts the process, installs the game, loads the first scene and
 * hands control to the host.
 */
#include "tests/support/game/ScriptRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/game/GameRun.h"

namespace e2e {

std::filesystem::path ShotDir(const testsupport::TempDir& dir, const std::string& name) {
  const char* env = std::getenv("DEEPFIN_SHOT_DIR");
  return (env ? std::filesystem::path(env) : dir.path() / "shots") / name;
}

int PlayScript(const std::filesystem::path& script, const std::filesystem::path& dataDir,
               const std::filesystem::path& shots,
               const std::function<void(engine::Process&)>& beforeHome,
               const std::string& firstScene) {
  engine::HostOptions host;
  host.headless = true;
  host.screenshotDir = shots;
  host.audio = false;
  engine::InputScript::Error error;
  host.script = engine::InputScript::Load(script, &error);
  EXPECT_TRUE(host.script.has_value()) << error.message();
  // Leaves before Process::Start, so there is no run to end.
  if (!host.script) return -1;

  engine::ProcessOptions options;
  options.dataDir = dataDir;
  options.assetsDir = testsupport::AssetsDir();
  options.headless = true;
  options.seed = 7;
  engine::Process& process = engine::Process::Start(options);
  GameRun::InstallGame(process);
  // Runs after the installation so that it can change what the game installed, and before the
  // first scene can read it.
  if (beforeHome) beforeHome(process);
  process.scenes().LoadSceneNow(firstScene.empty() ? app::StartScene() : firstScene);
  int code = -1;
  {
    // The inner block destroys the host before Process::End takes down the run it was driving.
    engine::Host h(std::move(host));
    std::string why;
    const bool opened = h.Open(&why);
    EXPECT_TRUE(opened) << why;
    // When the host does not open, code stays -1 and the process is still ended below.
    if (opened) code = h.Run();
  }
  engine::Process::End();
  return code;
}

}  // namespace e2e
