// The creature-swap game's roads as the binary plays them, started in its scene as
// `deepfin --scene "Hatch Switch"` does (no menu loads it): a level to its paid result and home
// (swap-road.txt), a level paid twice by a watched ad, the next level started and left home
// (swap-next.txt), and the pair chosen by the arrows, a death and the level again (swap-pick.txt).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e";

TEST(SwapRoadScript, PlaysALevelToItsPaidResultAndGoesHome) {
  testsupport::TempDir dir{"deepfin-e2e-swap-road"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "swap-road");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(kScripts / "swap-road.txt", data, shots, {}, "Hatch Switch");
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "11-result.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  // Twelve gems times the walls of a strong charge, paid once by Home.
  const int wallet = prefs.GetInt("LifeTimeScore", 0);
  EXPECT_GT(wallet, 0);
  EXPECT_EQ(wallet % 12, 0) << wallet;
  EXPECT_EQ(prefs.GetInt("TotalCoinsCount", 0), wallet);
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 1) << "the finished level counts";
}

TEST(SwapRoadScript, AWatchedAdDoublesTheRewardAndNextPlaysTheNextLevel) {
  testsupport::TempDir dir{"deepfin-e2e-swap-next"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "swap-next");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(kScripts / "swap-next.txt", data, shots, {}, "Hatch Switch");
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "05-next-level.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  const int wallet = prefs.GetInt("LifeTimeScore", 0);
  EXPECT_GT(wallet, 0);
  EXPECT_EQ(wallet % 24, 0) << "twice twelve gems times the walls: " << wallet;
  EXPECT_EQ(prefs.GetInt("TotalCoinsCount", 0), 0) << "the doubled road leaves the running sum";
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 1);
}

TEST(SwapRoadScript, TheArrowsChooseAPairAndASpikeStartsTheLevelAgain) {
  testsupport::TempDir dir{"deepfin-e2e-swap-pick"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "swap-pick");
  const std::filesystem::path data = dir.path() / "data";
  // Two more pairs unlocked by the transform runner's progress.
  const auto unlocked = [](engine::Process&) { engine::PlayerPrefs::SetInt("nextPackIndex", 2); };
  const int code =
      e2e::PlayScript(kScripts / "swap-pick.txt", data, shots, unlocked, "Hatch Switch");
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "05-again.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("selectedCharacter", -1), 1) << "the second pair played";
  EXPECT_EQ(prefs.GetInt("current_scene", 0), 0) << "a death plays the same level again";
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 0);
}

}  // namespace
