// The crowd runner's roads as the binary plays them: from the home screen's mini-game list into
// "Tallyhorde", steered through its gates and fights to the boss, the level's points paid once as
// coins and into the runner wallet, the next level stored; and the way on to "Tallyhorde1", a lost
// level, its retry and the way home.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;
constexpr int kLevelPoints = 8;  // three of the first group, five of the boss's group

void ExpectPaidOnce(const std::filesystem::path& data, long long coinsBefore) {
  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore + kLevelPoints);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("current_Level_Tallyhorde", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeTimeScore", 0), kLevelPoints);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCountKey", 0), 2);
  reader.End();
}

TEST(TallyRoad, ALevelFromTheListIsPlayedToTheBossPaidOnceAndEndsAtHome) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/tally-road.txt";
  testsupport::TempDir dir{"deepfin-e2e-tally-road"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "tally-road");
  const std::filesystem::path data = dir.path() / "data";
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  EXPECT_EQ(e2e::PlayScript(script, data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-start.png", "04-fight.png", "08-victory.png", "10-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  ExpectPaidOnce(data, coinsBefore);
}

TEST(TallyRoad, TheNextLevelButtonPaysOnTheWayAndALostLevelKeepsTheReward) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/tally-next.txt";
  testsupport::TempDir dir{"deepfin-e2e-tally-next"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "tally-next");
  const std::filesystem::path data = dir.path() / "data";
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  EXPECT_EQ(e2e::PlayScript(script, data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-second-level.png", "04-level-failed.png", "06-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  ExpectPaidOnce(data, coinsBefore);
}

TEST(TallyRoad, ACrowdLostOnTheSpikesLeavesThroughTheFailPanelWithNothingPaid) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/tally-fail.txt";
  testsupport::TempDir dir{"deepfin-e2e-tally-fail"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "tally-fail");
  const std::filesystem::path data = dir.path() / "data";
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  EXPECT_EQ(e2e::PlayScript(script, data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"03-level-failed.png", "04-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("current_Level_Tallyhorde", 0), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeTimeScore", 0), 0);
  reader.End();
}

}  // namespace
