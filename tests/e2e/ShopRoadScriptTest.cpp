// The shop road's input script (tests/e2e/shop-road.txt), played in a full headless run put
// together as the binary puts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/shop-road.txt";

// Every tap of the script finds its button; the chest's coins end in the player file, its
// creature on the team. Pictures go to $DEEPFIN_SHOT_DIR when it is set.
TEST(ShopRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-shop-script"};
  const char* env = std::getenv("DEEPFIN_SHOT_DIR");
  const std::filesystem::path shots = env ? std::filesystem::path(env) : dir.path() / "shots";

  engine::HostOptions host;
  host.headless = true;
  host.screenshotDir = shots;
  host.audio = false;
  engine::InputScript::Error error;
  host.script = engine::InputScript::Load(kScript, &error);
  ASSERT_TRUE(host.script.has_value()) << error.message();

  engine::ProcessOptions options;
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
  EXPECT_TRUE(std::filesystem::exists(shots / "07-home-with-creature.png"));

  e2e::GameRun reader(options.dataDir);
  EXPECT_EQ(reader.ResourceAmount(1), 1800 + 950);  // chest1's coins, credited once
}

}  // namespace
