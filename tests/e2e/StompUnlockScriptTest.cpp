// The stomping runner's second level and the creature unlock between levels as the binary plays
// them (stomp-unlock.txt).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/stomp-unlock.txt";

TEST(StompUnlockScript, TheSecondLevelEndsInTheUnlockAndGoesOn) {
  testsupport::TempDir dir{"deepfin-e2e-stomp-unlock"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "stomp-unlock");
  const std::filesystem::path data = dir.path() / "data";
  // The folder is made here because the starting level is written before the game runs. The store
  // that writes it is a temporary, destroyed before the script starts playing.
  std::filesystem::create_directories(data);
  { engine::PrefStore(data / "prefs.sqlite").SetInt("current_scene", 1); }
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "05-home-again.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  // Only a positive sum is asked for, not an exact reward; a missing key reads as 0 and fails.
  EXPECT_GT(prefs.GetInt("LifeTimeScore", 0), 0);
  EXPECT_EQ(prefs.GetInt("unlockPercentage", 0), 20);
  // Seeded with 1 above, so 2 means the run counted exactly one finished level.
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 2);
}

}  // namespace
