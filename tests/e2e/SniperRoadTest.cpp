// The roads into the Sniper scene "Longsight", played headless from their input scripts as the
// binary plays them: a new player's first session lands there and goes home by the briefing's
// cross; the home's Snipe button opens it again, and a mission starts with the scope.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

std::filesystem::path Script(const char* name) {
  return std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e" / name;
}

// What the road left in the data folder: "LoadSnipe" and the one-time first-open event.
struct After {
  int loadSnipe;
  long firstOpens;
};
After Read(const std::filesystem::path& data) {
  e2e::GameRun reader(data);
  reader.Start();
  const auto vault = reader.VaultKeys();
  After after{engine::PlayerPrefs::GetInt("LoadSnipe", 0),
              std::count(vault.begin(), vault.end(), "first_sniper_open")};
  reader.End();
  return after;
}

TEST(SniperRoad, TheFirstSessionLandsInTheSniperAndItsCrossLeadsHome) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-first"};
  const auto shots = e2e::ShotDir(dir, "sniper-first-session");
  const auto data = dir.path() / "data";
  EXPECT_EQ(e2e::PlayScript(Script("sniper-first-session.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-sniper-briefing.png", "03-home.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  const After after = Read(data);
  EXPECT_EQ(after.loadSnipe, 1);  // opened by the home at start-up
  EXPECT_EQ(after.firstOpens, 1);
}

TEST(SniperRoad, TheSnipeButtonOpensTheSniperAndAMissionStarts) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-button"};
  const auto shots = e2e::ShotDir(dir, "sniper-snipe-button");
  const auto data = dir.path() / "data";
  EXPECT_EQ(e2e::PlayScript(Script("sniper-snipe-button.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"03-sniper-briefing.png", "04-mission.png", "05-scope.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  const After after = Read(data);
  EXPECT_EQ(after.loadSnipe, 2);   // opened from the home
  EXPECT_EQ(after.firstOpens, 1);  // the first session's event, once
}

}  // namespace
