// The Breach evolution round played headless as a person plays it, from the hub's Breach button:
// a round won on time and a round lost to the bots' bites, each to its end panel, its coins in
// the player database after the run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;  // resources.resid of the coins
constexpr long long kStartingCoins = 1800;
constexpr long long kHunterRoundScore = 2;  // the fish eaten on the way to the lair

struct Outcome {
  long long coins = -1;
  int wins = -1, played = -1, games = -1;
};

// Plays tests/e2e/<name>.txt on a data folder that has played a game (the home hub opens at once),
// and reads what the run kept.
Outcome Play(const std::string& name, const std::vector<std::string>& shots) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e" / (name + ".txt");
  testsupport::TempDir dir{"deepfin-e2e-" + name};
  const std::filesystem::path shotDir = e2e::ShotDir(dir, name);
  const std::filesystem::path data = dir.path() / "data";
  const int code = e2e::PlayScript(script, data, shotDir, [](engine::Process&) {
    engine::PlayerPrefs::SetInt("TotalGameCount", 2);
    engine::PlayerPrefs::SetInt("LoadSnipe", 1);  // past the first session's Sniper
  });
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const auto& shot : shots) EXPECT_TRUE(std::filesystem::exists(shotDir / shot)) << shot;
  e2e::GameRun reader(data);
  reader.Start();
  Outcome out;
  out.coins = reader.ResourceAmount(kCoins).value_or(-1);
  out.wins = engine::PlayerPrefs::GetInt("CompleteGameCountBreach", 0);
  out.played = engine::PlayerPrefs::GetInt("gamePlayCounter", 0);
  out.games = engine::PlayerPrefs::GetInt("TotalGameCountBreach", 0);
  reader.End();
  return out;
}

TEST(BreachRoad, ARoundWonOnTimePaysTheVictoryPanelOnceAndGoesHome) {
  const Outcome out = Play("breach-win", {"02-match-making.png", "04-steering.png",
                                          "07-victory.png", "08-home-again.png"});
  // The round's score, 4 fish, once: "No thanks" multiplies nothing.
  EXPECT_EQ(out.coins, kStartingCoins + 4);
  EXPECT_EQ(out.wins, 1);
  EXPECT_EQ(out.played, 1);
  EXPECT_EQ(out.games, 10991001);
}

}  // namespace

namespace {

TEST(BreachRoad, ARoundLostToTheBotsPaysTheLossPanelOnceAndItsHomeButtonGoesHome) {
  const Outcome out = Play("breach-loss", {"02-bitten.png", "04-killed-in-action.png",
                                           "05-loss-panel.png", "07-home-again.png"});
  // The round's score was 1 fish: paid once as the panel opened.
  EXPECT_EQ(out.coins, kStartingCoins + 1);
  EXPECT_EQ(out.wins, 0);
  EXPECT_EQ(out.played, 1);
  EXPECT_EQ(out.games, 10991001);
}

}  // namespace

namespace {

TEST(BreachRoad, ARoundLostToTheHunterInItsLairPaysTheLossPanelOnceAndGoesHome) {
  const Outcome out = Play("breach-hunter", {"02-at-the-lair.png", "03-caught.png",
                                             "04-loss-panel.png", "05-home-again.png"});
  EXPECT_EQ(out.coins, kStartingCoins + kHunterRoundScore);
  EXPECT_EQ(out.wins, 0);
  EXPECT_EQ(out.played, 1);
  EXPECT_EQ(out.games, 10991001);
}

}  // namespace

namespace {

TEST(BreachRoad, ALossRewardDoubledByAWatchedAdIsPaidOnTopOnceAndTheRoundStartsAgain) {
  const Outcome out = Play("breach-loss-ad", {"01-loss-panel.png", "02-rewarded-ad.png",
                                              "04-doubled.png", "05-played-again.png"});
  // 1 coin as the panel opened, then twice that for the ad.
  EXPECT_EQ(out.coins, kStartingCoins + 1 + 2);
  EXPECT_EQ(out.played, 1);
}

}  // namespace

namespace {

// The survival round has no road from the home hub: the binary starts in its scene.
TEST(BreachRoad, TheSurvivalRoundStarvesOnceAndItsPanelPaysOnceAndTheAdOnTop) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/breach-survival.txt";
  testsupport::TempDir dir{"deepfin-e2e-breach-survival"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "breach-survival");
  const std::filesystem::path data = dir.path() / "data";
  const std::string command = std::string(DEEPFIN_BINARY) + " --headless --seed 7 --data-dir '" +
                              data.string() + "' --scene BreachSurvival --input-script '" +
                              script.string() + "' --screenshot-dir '" + shots.string() +
                              "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a command of the script could not be carried out";
  for (const char* shot :
       {"01-tap-to-play.png", "04-deep.png", "07-end-panel.png", "10-doubled.png", "11-home.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  e2e::GameRun reader(data);
  reader.Start();
  // A score of 1 paid as the panel opened, then twice that for the watched video.
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), kStartingCoins + 1 + 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalVictory", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("gamePlayCounter", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGameCountBreach", 0), 10991001);
  reader.End();
}

}  // namespace
