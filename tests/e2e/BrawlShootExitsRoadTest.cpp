// The BrawlShoot waiting screen's controls played headless as a person taps them: the key-chest
// board opens and closes over the arena, the title banner's cross and the Home button each go
// home, and a match never started pays nothing and counts nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;

TEST(BrawlShootExitsRoad, TheBoardOpensAndClosesAndBothExitsGoHomeWithoutAMatch) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/brawl-shoot-exits.txt";
  testsupport::TempDir dir{"deepfin-e2e-brawlshoot-exits"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "brawl-shoot-exits");
  const std::filesystem::path data = dir.path() / "data";
  const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
  ASSERT_GE(coinsBefore, 0);
  const int code = e2e::PlayScript(script, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-key-board.png", "04-home-from-cross.png",
                           "06-home-from-home-button.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("current_Level_Stillfire", 0), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("gameCountkeyIdle", 0), 2) << "two visits, two decorations";
  reader.End();
}

}  // namespace
