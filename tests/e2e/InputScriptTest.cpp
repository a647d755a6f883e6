// The main road's input script (tests/e2e/main-road.txt): loadable by the binary, and played in a
// full headless run put together as the binary puts it, with its screenshots written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using engine::InputScript;

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/main-road.txt";
// The screens the road is looked at for: the hub, a round's HUD and the result screen.
constexpr const char* kShots[] = {"02-home-hub.png", "05-round-hud.png", "07-game-over.png",
                                  "08-rewarded-ad.png", "11-home-again.png"};

TEST(MainRoadScript, LoadsAndEndsWithItsScreenshots) {
  InputScript::Error error;
  const auto script = InputScript::Load(kScript, &error);
  ASSERT_TRUE(script.has_value()) << error.message();
  const auto& commands = script->commands();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back().kind, InputScript::Kind::Quit);
  std::set<std::string> shots;
  for (const auto& c : commands)
    if (c.kind == InputScript::Kind::Screenshot) shots.insert(c.path);
  for (const char* shot : kShots) EXPECT_EQ(shots.count(shot), 1u) << shot;
}

// The script's every tap finds its button and the run ends by the script's quit, with the round's
// reward and its ad's payment in the player file. The pictures go to $DEEPFIN_SHOT_DIR when it is
// set (to look at), else to the test's folder.
TEST(MainRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-script"};
  const char* env = std::getenv("DEEPFIN_SHOT_DIR");
  const std::filesystem::path shots = env ? std::filesystem::path(env) : dir.path() / "shots";

  engine::HostOptions host;
  host.headless = true;
  host.screenshotDir = shots;
  host.audio = false;
  InputScript::Error error;
  host.script = InputScript::Load(kScript, &error);
  ASSERT_TRUE(host.script.has_value()) << error.message();

  engine::ProcessOptions options;  // as deepfin --headless --seed 7 --data-dir D
  options.dataDir = dir.path() / "data";
  options.assetsDir = testsupport::AssetsDir();
  options.headless = true;
  options.seed = 7;
  engine::Process& process = engine::Process::Start(options);
  e2e::GameRun::InstallGame(process);
  process.scenes().LoadSceneNow(app::StartScene());
  int code = -1;
  {
    engine::Host h(std::move(host));
    std::string why;
    ASSERT_TRUE(h.Open(&why)) << why;
    code = h.Run();
  }
  engine::Process::End();
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(options.dataDir);
  EXPECT_GT(reader.ResourceAmount(1).value_or(0), 1800);  // the round's coins and the ad's
}

}  // namespace
