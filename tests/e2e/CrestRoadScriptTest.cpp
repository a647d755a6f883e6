// The transform runner's roads as the binary plays them (crest-*.txt): from the home screen's
// mini-game list through the stomping runner into "Crestshift", a level won with the right forms
// and left by each of the completion panel's ways (paid once, and the ad's multiplier on top), a
// level lost and retried, and home again each time.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

std::filesystem::path Script(const std::string& name) {
  return std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e" / (name + ".txt");
}

struct Played {
  int code;
  std::filesystem::path shots;
  std::filesystem::path data;
};

Played Play(const testsupport::TempDir& dir, const std::string& name) {
  const std::filesystem::path shots = e2e::ShotDir(dir, name);
  const std::filesystem::path data = dir.path() / "data";
  return {e2e::PlayScript(Script(name), data, shots), shots, data};
}

// Seven gems on the first level, times 4 for the boss.
constexpr int kReward = 28;

TEST(CrestRoadScript, WinsALevelSkipsTheAdAndGoesHomeWithTheRewardStored) {
  testsupport::TempDir dir{"deepfin-e2e-crest-road"};
  const Played run = Play(dir, "crest-road");
  EXPECT_EQ(run.code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(run.shots / "10-level-complete.png"));
  EXPECT_TRUE(std::filesystem::exists(run.shots / "13-home-again.png"));
  engine::PrefStore prefs(run.data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), kReward);
  EXPECT_EQ(prefs.GetInt("current_scene_number", 0), 1);
  EXPECT_EQ(prefs.GetInt("current_scene_no_text", 0), 1);
  EXPECT_EQ(prefs.GetInt("current_scene_text", 0), 1);
}

TEST(CrestRoadScript, TheWatchedAdPaysTheRewardTimesTheNeedlesMultiplierOnce) {
  testsupport::TempDir dir{"deepfin-e2e-crest-claim"};
  const Played run = Play(dir, "crest-claim");
  EXPECT_EQ(run.code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(run.shots / "05-home-again.png"));
  engine::PrefStore prefs(run.data / "prefs.sqlite");
  // The needle stood over a x2 band at the tap.
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 2 * kReward);
  EXPECT_EQ(prefs.GetInt("current_scene_number", 0), 1);
}

TEST(CrestRoadScript, TheUnlockPanelFillsTheCreatureAndItsRevealAdAddsMore) {
  testsupport::TempDir dir{"deepfin-e2e-crest-unlock"};
  const Played run = Play(dir, "crest-unlock");
  EXPECT_EQ(run.code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(run.shots / "06-home-again.png"));
  engine::PrefStore prefs(run.data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), kReward) << "paid once, not again at the panel's end";
  EXPECT_EQ(prefs.GetInt("unlockPercentage", 0), 40);
  EXPECT_EQ(prefs.GetInt("current_scene_text", 0), 1);
}

TEST(CrestRoadScript, ALostLevelIsRetriedAndLeftWithNothingPaid) {
  testsupport::TempDir dir{"deepfin-e2e-crest-fail"};
  const Played run = Play(dir, "crest-fail");
  EXPECT_EQ(run.code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(run.shots / "02-level-failed.png"));
  EXPECT_TRUE(std::filesystem::exists(run.shots / "05-home-again.png"));
  engine::PrefStore prefs(run.data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 0);
  EXPECT_EQ(prefs.GetInt("current_scene_number", 0), 0) << "the same level waits";
}

}  // namespace
