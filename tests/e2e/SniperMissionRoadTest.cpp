// The Sniper's mission roads of tests/e2e in full headless runs put together as the binary puts
// them: a whole first mission won and paid, and a mission failed and restarted. Pictures go to
// $DEEPFIN_SHOT_DIR when it is set.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

std::filesystem::path Script(const char* name) {
  return std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e" / name;
}

long long Coins(const std::filesystem::path& data) {
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  return db.execAndGet("SELECT amount FROM resources WHERE resid = 1").getInt64();
}

// Briefing, Play, the aim dragged through the scope onto a shark, the slow shot and the kill, the
// cinematic, the victory panel under the key-chest board, the double reward for the ad, the
// starter-pack offer's Next, home.
TEST(SniperMissionRoad, AWholeMissionIsWonPaidAndLeadsHome) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-mission"};
  const auto shots = e2e::ShotDir(dir, "sniper-mission");
  const auto data = dir.path() / "data";
  ASSERT_EQ(e2e::PlayScript(Script("sniper-mission.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot :
       {"05-cinematic.png", "07-victory.png", "09-coins.png", "10-offer.png", "11-home.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  EXPECT_EQ(Coins(data), 1800 + 2 * 15);  // a new player's coins and mission 1's reward, doubled

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe", 0), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCountKey", 0), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentSniperLevel", 1), 2);
  reader.End();
}

// The same win with the mission-complete panel: the hunted-creature list opened and closed from it,
// Next pays the plain reward after the interstitial and leads home.
TEST(SniperMissionRoad, TheMissionCompletePanelListsTheHuntAndPaysOnce) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-complete"};
  const auto shots = e2e::ShotDir(dir, "sniper-mission-complete");
  const auto data = dir.path() / "data";
  std::filesystem::create_directories(data);
  std::FILE* remote = std::fopen((data / "remote-config.json").string().c_str(), "w");
  ASSERT_NE(remote, nullptr);
  std::fputs(R"({"GameOverPanelSniper2": 0})", remote);
  std::fclose(remote);
  ASSERT_EQ(e2e::PlayScript(Script("sniper-mission-complete.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "02-hunted.png"));
  EXPECT_EQ(Coins(data), 1800 + 15);

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe", 0), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCountKey", 0), 0) << "stars are the victory panel's";
  reader.End();
}

// Two misses, the hostile sharks wear the health down, the mission fails; Restart gives the same
// mission's briefing again (after the interstitial) and its Play starts it.
TEST(SniperMissionRoad, AFailedMissionIsRestarted) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-fail"};
  const auto shots = e2e::ShotDir(dir, "sniper-fail-restart");
  const auto data = dir.path() / "data";
  ASSERT_EQ(e2e::PlayScript(Script("sniper-fail-restart.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-alert.png", "04-mission-failed.png", "06-briefing-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  EXPECT_EQ(Coins(data), 1800);

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 0) << "a restart keeps the mission";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGameCount", 1), 2);  // the failed game counted
  reader.End();
}

}  // namespace
