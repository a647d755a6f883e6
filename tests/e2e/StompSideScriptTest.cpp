// The stomping runner's side buttons as the binary plays them (stomp-side.txt): the key-chest
// board, the shop and the hand cards open and close over the runner's screen, and the base defence
// and a crowd-runner level open from it and go home their own way. Each tap of the script needs
// its button or panel on the screen, so a button that opens nothing fails the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/stomp-side.txt";

TEST(StompSideScript, EverySideButtonOpensItsPanelOrSceneAndTheWayBackWorks) {
  testsupport::TempDir dir{"deepfin-e2e-stomp-side"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "stomp-side");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "07-home-again.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 0) << "looking at panels pays nothing";
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 0) << "and plays no runner level";
}

}  // namespace
