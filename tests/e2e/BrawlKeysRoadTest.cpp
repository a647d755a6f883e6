// The Brawl round's board key, played headless as a person plays it: from the third game on a
// key lies in the arena, the player's creature swims over it, the key is the player's (the data
// folder says so after the run) and the round's key bar shows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "src/shop/board/PGBoard.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

// tests/e2e/brawl-keys.txt in a full headless run put together as the binary puts it, on a data
// folder with two games played (and the first session's Sniper visit behind it). Pictures go to
// $DEEPFIN_SHOT_DIR when it is set.
TEST(BrawlKeysRoad, TheKeyOfTheRoundIsPickedUpAndKept) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/brawl-keys.txt";
  testsupport::TempDir dir{"deepfin-e2e-brawl-keys"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "brawl-keys");
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(script, data, shots, [](engine::Process&) {
    engine::PlayerPrefs::SetInt("TotalGameCount", 3);
    engine::PlayerPrefs::SetInt("LoadSnipe", 2);  // the first session's Sniper visit is behind
  });
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot :
       {"02-round-key-ahead.png", "03-key-picked-up.png", "04-key-board.png", "05-result.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);  // a new player's 2 and the one picked up
  reader.End();
}

}  // namespace
