// One Submarine chase played headless from the home's mini-game list as a person plays it: the
// finger held on the sea fires the gun until the enemy goes down, the victory panel pays 15 coins
// once and brings the player home; the data folder keeps the coins and the mode's level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;

TEST(SubmarineRoad, AChaseFromTheListIsWonPaidOnceAndEndsAtHome) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/submarine-chase.txt";
  testsupport::TempDir dir{"deepfin-e2e-submarine"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "submarine-chase");
  const std::filesystem::path data = dir.path() / "data";
  // The coins of a new player, read on a folder of its own.
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  const int code = e2e::PlayScript(script, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-chase-start.png", "03-chase-side-view.png", "05-victory-panel.png",
                           "06-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore + 15);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineLevel", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), 1);
  reader.End();
}

// With the remote switch "BombEnabled" on, the start screen's helper button plays a rewarded ad;
// watched to its end it calls in the helper submarine, whose mine blows the enemy up without a
// shot: the chase is won and paid once, and the player is home again.
TEST(SubmarineRoad, TheHelperOfAWatchedAdWinsTheChaseAndItIsPaidOnce) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/submarine-helper.txt";
  testsupport::TempDir dir{"deepfin-e2e-submarine-helper"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "submarine-helper");
  const std::filesystem::path data = dir.path() / "data";
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  e2e::GameRun(data).WriteRemoteConfig(R"({"BombEnabled": 1})");
  const int code = e2e::PlayScript(script, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot :
       {"01-helper-button.png", "03-mine-blast.png", "04-victory-panel.png", "05-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore + 15);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineLevel", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SubmarineCompleteCount", 0), 1);
  reader.End();
}

}  // namespace
