// The creature road's input script (tests/e2e/creature-upgrade.txt), played in a full headless run
// put together as the binary puts it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/creature-upgrade.txt";

// Nine level-ups (5 coins each up to level 5, then 7) and one evolve (300 coins) from the starting
// 1800: the creature ends adult at level 11 of tier 1, and the file holds what was paid.
TEST(CreatureUpgradeScript, LevelsUpAndEvolvesTheStartingCreature) {
  testsupport::TempDir dir{"deepfin-e2e-creature-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "creature-upgrade");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "08-home-adult.png"));

  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(db.execAndGet("SELECT my_level FROM my_product WHERE productid = 2808").getInt(), 11);
  EXPECT_EQ(db.execAndGet("SELECT my_tier FROM my_product WHERE productid = 2808").getInt(), 1);
  EXPECT_EQ(db.execAndGet("SELECT fighter_level FROM my_fighter WHERE productid = 2808").getInt(),
            11);
  e2e::GameRun reader(data);
  EXPECT_EQ(reader.ResourceAmount(1), 1800 - (5 * 5 + 4 * 7) - 300);
}

}  // namespace
