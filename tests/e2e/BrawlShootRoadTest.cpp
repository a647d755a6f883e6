// One BrawlShoot match played headless from the home's mini-game list as a person plays it: a
// drag starts the match and walks the shark toward the enemies, which it fires at on its own; the
// arena is cleared (or the 35 seconds run out), the victory panel pays 10 coins per kill once and
// brings the player home; the data folder keeps the coins and the mode's level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;

TEST(BrawlShootRoad, AMatchFromTheListIsWonPaidOnceAndEndsAtHome) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/brawl-shoot.txt";
  testsupport::TempDir dir{"deepfin-e2e-brawlshoot"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "brawl-shoot");
  const std::filesystem::path data = dir.path() / "data";
  // The coins of a new player, read on a folder of its own.
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  const int code = e2e::PlayScript(script, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot :
       {"02-waiting.png", "03-match.png", "05-victory-panel.png", "06-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  const long long gained = reader.ResourceAmount(kCoins).value_or(-1) - coinsBefore;
  EXPECT_GT(gained, 0) << "the shark killed nothing";
  EXPECT_EQ(gained % 10, 0) << "10 coins per kill";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("current_Level_Stillfire", 0), 1);
  reader.End();
}

}  // namespace
