// The stomping runner's road as the binary plays it (stomp-road.txt): from the home screen's
// mini-game list into the runner, steered through a level to the boss duel, the reward stored in
// the runner wallet once, and home again.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/stomp-road.txt";

TEST(StompRoadScript, PlaysALevelToItsPaidEndAndGoesHome) {
  testsupport::TempDir dir{"deepfin-e2e-stomp-road"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "stomp-road");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "08-level-complete.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "09-home-again.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  // Five gems of the first level, times 10 for the boss: paid once.
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 50);
  EXPECT_EQ(prefs.GetInt("current_scene_text", 0), 1);
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 1) << "the finished level counts";
  EXPECT_EQ(prefs.GetInt("BattleCompleteCount", 0), 2);
}

}  // namespace
