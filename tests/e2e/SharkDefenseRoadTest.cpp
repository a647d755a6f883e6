// One SharkDefense battle played headless from the home's mini-game list as a person plays it:
// the finger held on the field sends sharks until the enemy tower falls, the victory panel pays 20
// coins once and brings the player home; the data folder keeps the coins, the level and the stars.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;

TEST(SharkDefenseRoad, ABattleFromTheListIsWonPaidOnceAndEndsAtHome) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/shark-defense.txt";
  testsupport::TempDir dir{"deepfin-e2e-defense"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "shark-defense");
  const std::filesystem::path data = dir.path() / "data";
  // The coins of a new player, read on a folder of its own.
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  const int code = e2e::PlayScript(script, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-battle-start.png", "03-sharks-through-the-gate.png",
                           "05-victory-panel.png", "06-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore + 20);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("current_Level_defense", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DefenceBattleCompleteCount", 1), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCountKey", 0), 4);
  reader.End();
}

}  // namespace
