// The main road's input script (tests/e2e/main-road.txt): loadable by the binary, and played in a
// full headless run put together as the binary puts it, with its screenshots written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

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

using e2e::PlayScript;
using e2e::ShotDir;

// The script's every tap finds its button and the run ends by the script's quit, with the round's
// reward and its ad's payment in the player file.
TEST(MainRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-script"};
  const auto shots = ShotDir(dir, "main-road");
  EXPECT_EQ(PlayScript(kScript, dir.path() / "data", shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  e2e::GameRun reader(dir.path() / "data");
  EXPECT_GT(reader.ResourceAmount(1).value_or(0), 1800);  // the round's coins and the ad's
}

// The roads through the settings drawer and the user-name panel: every tap finds its button, and
// what they set is kept for the next run.
TEST(HomeScripts, TheSettingsAndUserNameRoadsPlayThrough) {
  const std::filesystem::path e2eDir = std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e";
  struct Road {
    const char* script;
    const char* lastShot;
    std::function<void()> kept;  // read in a next run on the same data folder
  } roads[] = {
      {"settings-drawer.txt", "04-drawer-closed.png",
       [] {
         EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), 0);
         EXPECT_EQ(engine::PlayerPrefs::GetInt("virbration", -1), 0);
       }},
      {"user-name.txt", "05-home-again.png",
       [] { EXPECT_EQ(engine::PlayerPrefs::GetString("username"), "Nemo"); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.script);
    testsupport::TempDir dir{"deepfin-e2e-script"};
    const auto shots = ShotDir(dir, std::filesystem::path(road.script).stem().string());
    EXPECT_EQ(PlayScript(e2eDir / road.script, dir.path() / "data", shots), 0);
    EXPECT_TRUE(std::filesystem::exists(shots / road.lastShot));
    e2e::GameRun next(dir.path() / "data");
    next.Start();
    next.Step();
    road.kept();
    next.End();
  }
}

}  // namespace
