// The stomping runner's failed level as the binary plays it (stomp-fail.txt): the solid wall ends
// the level, Retry plays it again, and nothing is paid.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/stomp-fail.txt";

TEST(StompFailScript, TheSolidWallFailsTheLevelAndRetryPlaysItAgain) {
  testsupport::TempDir dir{"deepfin-e2e-stomp-fail"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "stomp-fail");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "04-home-again.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 0);
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 0) << "a failed level is played again";
  EXPECT_EQ(prefs.GetInt("BattleCompleteCount", 1), 1);
}

}  // namespace
