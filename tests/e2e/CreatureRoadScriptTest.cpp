// The creature road as the binary plays it (creature-road.txt): a creature bought in the market,
// levelled up to its cap and evolved in its detail panel, seen in the book and on the home.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Process.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;
constexpr int kBarracuda = 2826;
constexpr int kMarketPrice = 400;
constexpr int kLevelsOneToTen = 53;
constexpr int kEvolve = 300;

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/creature-road.txt";

// Every tap finds its button; the player file holds the new creature at level 11 and tier 1, and
// the coins are taken once for each step: the purchase, nine level-ups and the evolve.
TEST(CreatureRoadScript, BuysLevelsAndEvolvesANewCreature) {
  testsupport::TempDir dir{"deepfin-e2e-creature-road"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "creature-road");
  engine::ProcessOptions options;
  options.dataDir = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, options.dataDir, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "09-book.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "10-home-again.png"));

  {
    SQLite::Database db((options.dataDir / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement row(
        db, "SELECT COUNT(*), MAX(my_level), MAX(my_tier) FROM my_product WHERE productid = ?");
    row.bind(1, kBarracuda);
    ASSERT_TRUE(row.executeStep());
    EXPECT_EQ(row.getColumn(0).getInt(), 1);
    EXPECT_EQ(row.getColumn(1).getInt(), 11);
    EXPECT_EQ(row.getColumn(2).getInt(), 1);
  }
  e2e::GameRun reader(options.dataDir);
  EXPECT_EQ(reader.ResourceAmount(kCoins), 1800 - kMarketPrice - kLevelsOneToTen - kEvolve);
}

}  // namespace
