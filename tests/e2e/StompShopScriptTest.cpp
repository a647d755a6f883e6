// The stomping runner's shop as the binary plays it (stomp-shop.txt): a creature bought with
// runner coins, one the wallet cannot pay refused, the new creature spawned for the run, and a
// hand card bought.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/stomp-shop.txt";

TEST(StompShopScript, BuysACreatureWithRunnerCoinsAndRunsWithIt) {
  testsupport::TempDir dir{"deepfin-e2e-stomp-shop"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "stomp-shop");
  const std::filesystem::path data = dir.path() / "data";
  std::filesystem::create_directories(data);
  { engine::PrefStore(data / "prefs.sqlite").SetInt("LifeTimeScore", 1500); }
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "06-home-again.png"));
  engine::PrefStore prefs(data / "prefs.sqlite");
  EXPECT_EQ(prefs.GetInt("LifeTimeScore", 0), 200)
      << "1000 for the creature and 300 for the card, each once; the 5000 refused";
  EXPECT_EQ(prefs.GetInt("HandCard1", 0), 1);
  EXPECT_EQ(prefs.GetInt("HandCard0", 0), 1) << "the first card is unlocked from the start";
  EXPECT_EQ(prefs.GetInt("1002", 0), 1002);
  EXPECT_EQ(prefs.GetInt("1007", 0), 0);
  EXPECT_EQ(prefs.GetInt("1001", 0), 1001) << "the first creature stays owned";
  EXPECT_EQ(prefs.GetInt("SelectedShopItem", 0), 1002);
}

}  // namespace
