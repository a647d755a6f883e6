// The game's main road, played headless as a person plays it: taps and drags only, the clock of
// the run, the player database read from its file.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/screens/ProgressFillBar.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shell/hub/StartPanelFight.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kCoins = 1;  // resources.resid of the coins
constexpr long long kStartingCoins = 1800;
constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kPlay = "StartPanelFight/btnPlay";
constexpr const char* kHomeCoins = "PanelHomeHelper/Coins/Value";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kClock = "GamePanel/TimeCounter/txtTimeCounter";
constexpr const char* kGameOver = "PanelGameOver";
constexpr const char* kX2 = "PanelGameOver/A/X2Button";
constexpr const char* kMeterAd = "PanelGameOver/SpinMeter/WatchAdButton";
constexpr const char* kMeterValue = "PanelGameOver/SpinMeter/txtRewardValue";
// The result screen with the x2 button instead of the multiplier meter.
constexpr const char* kX2Layout = R"({"SpinMeterEnabled": 0})";
constexpr const char* kTotalReward = "PanelGameOver/txtTotalReward";
constexpr const char* kMapStrip = "PanelGameOver/MapProgression";
constexpr const char* kAd = "PlaceholderAd";
constexpr const char* kAdCountdown = "PlaceholderAd/Countdown";
constexpr const char* kAdClose = "PlaceholderAd/CloseButton";
constexpr float kRoundSeconds = 30.0f;

// The number at the end of a text ("Total Reward + 35" gives 35); -1 when there is none.
long long TrailingNumber(const std::string& text) {
  const auto end = text.find_last_of("0123456789");
  if (end == std::string::npos) return -1;
  auto begin = text.find_last_not_of("0123456789", end);
  begin = begin == std::string::npos ? 0 : begin + 1;
  return std::stoll(text.substr(begin, end - begin + 1));
}

class MainRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e"};
  e2e::GameRun game_{dir_.path() / "data"};

  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  std::string HomeCoinsText() const { return game_.TextOf(kHomeCoins).value_or("(none)"); }

  // The first arrival at home of a run: the start-up overlay for its 4 s, then the hub.
  void PassStartUp() {
    game_.Step();
    ASSERT_TRUE(game_.Has(kOverlay));
    game_.Advance(2.0f);
    ASSERT_TRUE(game_.Has(kOverlay)) << "the overlay closed before its 4 s";
    ASSERT_TRUE(game_.WaitGone(kOverlay, 3.0f)) << "the overlay did not close after 4 s";
    ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
    ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << game_.lastError();
    DismissRatingPrompt();
  }
  // When the home asks for a rating (its star panel over the hub), the player taps Later.
  void DismissRatingPrompt() {
    if (!game_.Has(kRatingLater)) return;
    std::printf("[e2e] the rating panel is open over the hub; the player taps Later\n");
    ASSERT_TRUE(game_.Tap(kRatingLater)) << game_.lastError();
  }
  // Play on the hub, then the launch: the creature pick, and the round starts in the home scene.
  void TapPlayAndLaunch() {
    ASSERT_TRUE(game_.Tap(kPlay)) << game_.lastError();
    ASSERT_NE(StartPanelFight::Instance(), nullptr);
    ASSERT_TRUE(StartPanelFight::Instance()->launching())
        << "Play did not start the launch; the tap reached " << game_.TopmostAt(kPlay);
    ASSERT_TRUE(game_.WaitUntil([] { return StartPanelFight::Instance() == nullptr; }, 4.0f))
        << "the hub did not hand over to the round";
    auto* manager = Tidebrawl::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(game_.WaitUntil([&] { return manager->isGameStarted; }, 1.0f));
  }
  // A whole round steered by drags, until the result screen shows.
  void PlayRound() {
    auto* manager = Tidebrawl::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(game_.WaitFor(kClock, 1.0f)) << game_.lastError();
    game_.Step();
    EXPECT_EQ(game_.TextOf(kClock), "00:29");
    Tidebrawl::PlayerController* player = manager->player();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 headingBefore = player->moveDirection;
    game_.host().DragAt({540, 960}, {900, 1000}, 1.0f);  // steer to the right
    if (manager->player()) {
      EXPECT_NE(manager->player()->moveDirection.x, headingBefore.x);
    }
    game_.host().DragAt({540, 960}, {500, 1400}, 1.0f);
    game_.host().DragAt({540, 960}, {200, 900}, 1.0f);
    if (!manager->isGameOver) {
      const long long shown = TrailingNumber(game_.TextOf(kClock).value_or(""));
      EXPECT_GE(shown, 25);  // about 3.5 s of the round are gone
      EXPECT_LE(shown, 27);
      ExpectLiveBoard(*manager);
    }
    ASSERT_TRUE(game_.WaitUntil([&] { return manager->isGameOver; }, kRoundSeconds))
        << "the round did not end at its 30 s";
    ASSERT_TRUE(game_.WaitFor(kGameOver, 2.0f)) << "no result screen after the round";
    game_.Step();
  }
  // The live leaderboard: five rows, best score first, its top score the round's best.
  void ExpectLiveBoard(const Tidebrawl::GameManager& manager) {
    game_.Advance(0.25f);  // one refresh of the board
    long long previous = -1;
    for (int row = 0; row < 5; ++row) {
      const std::string at = "GameLeaderBoard/Row" + std::to_string(row) + "/txtPlayerScore";
      ASSERT_TRUE(game_.Has(at)) << game_.lastError();
      const long long score = TrailingNumber(game_.TextOf(at).value_or(""));
      if (row == 0) {
        const auto ranking = manager.Ranking();
        ASSERT_FALSE(ranking.empty());
        EXPECT_EQ(score, ranking.front().score);
      } else {
        EXPECT_LE(score, previous) << "row " << row;
      }
      previous = score;
    }
  }
  // The result screen's coins of the round (its "Total Reward + n" line).
  long long RoundReward() const { return TrailingNumber(game_.TextOf(kTotalReward).value_or("")); }
  // Filled bars of the result's map-progress strip.
  int FullBars() const {
    int full = 0;
    for (int i = 1; i <= 10; ++i) {
      engine::GameObject* bar =
          game_.host().Find(std::string(kMapStrip) + "/Bars/Bar" + std::to_string(i));
      auto* fill = bar ? bar->GetComponent<Tidebrawl::ProgressFillBar>() : nullptr;
      if (fill && fill->fillAmount() >= 0.999f) ++full;
    }
    return full;
  }
  // Back home after the result: the home scene again, with its hub.
  void ExpectHomeAgain() {
    ASSERT_TRUE(game_.WaitFor(kPlay, 4.0f)) << "the hub did not come back: " << game_.lastError();
    EXPECT_FALSE(game_.Has(kGameOver));
    EXPECT_FALSE(game_.Has(kOverlay)) << "the overlay showed again in the same run";
    game_.Step(2);
    DismissRatingPrompt();
  }
};

// A first run on an empty data folder reaches the home hub through the overlay, with the starting
// wallet on screen and in the player file, and the hub open to taps.
TEST_F(MainRoad, FirstRunShowsTheOverlayThenTheHub) {
  EXPECT_EQ(Coins(), -1);  // no player file before the first run
  game_.Start();
  game_.Step();
  ASSERT_TRUE(game_.Has(kOverlay));
  EXPECT_TRUE(game_.TextOf("LoadingOverlay/LoadingText").value_or("").starts_with("Loading"));
  // The overlay lies above the hub: a tap on Play while it shows starts nothing.
  EXPECT_EQ(game_.TopmostAt(kPlay).rfind(kOverlay, 0), 0u) << game_.TopmostAt(kPlay);
  ASSERT_TRUE(game_.Tap(kPlay)) << game_.lastError();
  ASSERT_NE(StartPanelFight::Instance(), nullptr);
  EXPECT_FALSE(StartPanelFight::Instance()->launching());

  game_.Advance(2.0f);
  ASSERT_TRUE(game_.Has(kOverlay));
  ASSERT_TRUE(game_.WaitGone(kOverlay, 3.0f));
  // A new player meets the Sniper first; its briefing's cross leads to the hub.
  ASSERT_TRUE(game_.WaitFor("PanelObjective/btnCross", 1.0f)) << game_.lastError();
  ASSERT_TRUE(game_.Tap("PanelObjective/btnCross"));
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << game_.lastError();
  EXPECT_EQ(HomeCoinsText(), "1800");
  EXPECT_EQ(Coins(), kStartingCoins);
  // Nothing lies over the hub's Play button on the first arrival.
  EXPECT_EQ(game_.TopmostAt(kPlay).find("StartPanelFight/btnPlay") != std::string::npos, true)
      << "a tap on Play reaches " << game_.TopmostAt(kPlay);
}

// The whole road: start-up, hub, Play, a round, the result with its ranking and reward, the
// doubled-reward ad watched to the end, map progress, home again; the next run shows the same
// coins.
TEST_F(MainRoad, PlayARoundWatchTheAdAndKeepTheCoins) {
  game_.WriteRemoteConfig(kX2Layout);
  game_.Start();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_EQ(Coins(), kStartingCoins);
  const int playsBefore = engine::PlayerPrefs::GetInt("PlayCount0", 0);

  ASSERT_NO_FATAL_FAILURE(TapPlayAndLaunch());
  ASSERT_NO_FATAL_FAILURE(PlayRound());
  auto* manager = Tidebrawl::GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  const bool won = manager->result().panelType == 0;

  // The ranking: the round's best creatures, the player among them as "You" when placed.
  ASSERT_TRUE(game_.Has("PanelGameOver/Rank1/txtName")) << game_.lastError();
  EXPECT_FALSE(game_.TextOf("PanelGameOver/Rank1/txtName").value_or("").empty());
  EXPECT_TRUE(game_.Has("PanelGameOver/Rank5/txtName"));
  // The round's reward is paid at once, into the player file.
  const long long reward = RoundReward();
  ASSERT_GT(reward, 0) << game_.TextOf(kTotalReward).value_or("(no reward line)");
  EXPECT_EQ(Coins(), kStartingCoins + reward);

  // Map progress after a won round on the newest map: this game counted once, its bar filling.
  if (won) {
    ASSERT_TRUE(game_.Has(kMapStrip));
    game_.Advance(1.0f);
    EXPECT_EQ(FullBars(), playsBefore + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayCount0", 0), playsBefore + 1);
  } else {
    ADD_FAILURE() << "the round was lost with this seed; the map strip was not seen";
  }

  // x2: the rewarded ad, watched to its end, then closed.
  ASSERT_TRUE(game_.Tap(kX2)) << game_.lastError();
  EXPECT_FALSE(game_.Has(kX2)) << "the x2 button can be used again";
  ASSERT_TRUE(game_.WaitFor(kAd, 2.0f)) << "no rewarded ad opened";
  game_.Advance(2.0f);
  EXPECT_EQ(Coins(), kStartingCoins + reward) << "paid before the ad was watched";
  ASSERT_TRUE(game_.WaitUntil(
      [&] { return game_.TextOf(kAdCountdown).value_or("") == "Reward earned"; }, 4.0f));
  ASSERT_TRUE(game_.Tap(kAdClose)) << game_.lastError();
  ASSERT_TRUE(game_.WaitUntil([&] { return Coins() == kStartingCoins + 3 * reward; }, 1.0f))
      << "coins " << Coins() << " after the watched ad, reward " << reward;
  const long long coinsAfter = kStartingCoins + 3 * reward;

  // Home again: the hub, its coin counter showing the file's amount; nothing paid twice.
  ASSERT_NO_FATAL_FAILURE(ExpectHomeAgain());
  game_.Advance(1.0f);
  EXPECT_EQ(Coins(), coinsAfter);
  EXPECT_EQ(HomeCoinsText(), std::to_string(coinsAfter));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayCount0", 0), playsBefore + (won ? 1 : 0));

  // The next run on the same data folder: the same coins, on screen and on disk.
  game_.Restart();
  EXPECT_EQ(Coins(), coinsAfter);
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  EXPECT_EQ(HomeCoinsText(), std::to_string(coinsAfter));
  EXPECT_EQ(Coins(), coinsAfter);
}

// With the multiplier meter (the default result screen): its ad, watched to the end, pays the band
// under the paused needle once, on top of the round's reward.
TEST_F(MainRoad, TheMeterAdPaysItsBandOnce) {
  game_.Start();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(TapPlayAndLaunch());
  ASSERT_NO_FATAL_FAILURE(PlayRound());
  const long long reward = RoundReward();
  ASSERT_GT(reward, 0);
  EXPECT_FALSE(game_.Has(kX2));
  ASSERT_TRUE(game_.Tap(kMeterAd)) << game_.lastError();
  const long long offered = TrailingNumber(game_.TextOf(kMeterValue).value_or(""));
  EXPECT_TRUE(offered == 2 * reward || offered == 3 * reward || offered == 5 * reward) << offered;
  EXPECT_FALSE(game_.Has(kMeterAd)) << "the meter's ad can be asked for twice";
  ASSERT_TRUE(game_.WaitFor(kAd, 2.0f));
  ASSERT_TRUE(game_.WaitUntil(
      [&] { return game_.TextOf(kAdCountdown).value_or("") == "Reward earned"; }, 6.0f));
  ASSERT_TRUE(game_.Tap(kAdClose)) << game_.lastError();
  ASSERT_NO_FATAL_FAILURE(ExpectHomeAgain());
  EXPECT_EQ(Coins(), kStartingCoins + reward + offered);
}

// The round's reward is credited when the result screen grants it: a run that ends while its coins
// are still flying to the counter loses none of them, and the next run shows them.
TEST_F(MainRoad, ARunEndedDuringTheCoinFlightKeepsTheReward) {
  game_.Start();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(TapPlayAndLaunch());
  ASSERT_NO_FATAL_FAILURE(PlayRound());
  const long long reward = RoundReward();
  ASSERT_GT(reward, 0);
  // The counter shows the wallet with the reward as soon as it is credited, before the coins land.
  ASSERT_EQ(game_.TextOf("PanelGameOver/ScoreBar/txtCoinsValue"),
            std::to_string(kStartingCoins + reward));
  game_.Restart();
  EXPECT_EQ(Coins(), kStartingCoins + reward);
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  EXPECT_EQ(HomeCoinsText(), std::to_string(kStartingCoins + reward));
}

// An ad that does not complete still pays the reward once more (x1), and one that reports its end
// twice pays its x2 once: the player closes it early, or the ad service dismisses it early, fails
// to show it or repeats its hidden notice. The x2 button is gone after its one use.
TEST(MainRoadAds, EveryAdOutcomePaysAtMostOnce) {
  using Show = Tovrik::LocalAdMediation::Show;
  struct Case {
    const char* name;
    std::optional<Show> script;  // none: the placeholder ad, closed by the player after 1 s
    int multiplier;              // of the round's reward, paid after the ad
  } cases[] = {
      {"closed early by the player", std::nullopt, 1},
      {"dismissed early", Show::DismissedEarly, 1},
      {"display failed", Show::DisplayFailed, 1},
      {"hidden twice", Show::DuplicateHidden, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir{"deepfin-e2e-ads"};
    e2e::GameRun game(dir.path() / "data");
    game.WriteRemoteConfig(kX2Layout);
    game.Start();
    ASSERT_TRUE(game.WaitGone(kOverlay, 5.0f));
    ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game));
    ASSERT_TRUE(game.WaitFor(kPlay, 2.0f)) << game.lastError();
    if (game.Has(kRatingLater)) {
      ASSERT_TRUE(game.Tap(kRatingLater));
    }
    ASSERT_TRUE(game.Tap(kPlay)) << game.lastError();
    auto started = [] {
      auto* m = Tidebrawl::GameManager::Instance();
      return m && m->isGameStarted;
    };
    ASSERT_TRUE(game.WaitUntil(started, 4.0f));
    ASSERT_TRUE(game.WaitFor(kGameOver, kRoundSeconds + 3.0f));
    game.Step();
    const long long reward = TrailingNumber(game.TextOf(kTotalReward).value_or(""));
    ASSERT_GT(reward, 0);
    auto coins = [&] { return game.ResourceAmount(kCoins).value_or(-1); };
    ASSERT_EQ(coins(), kStartingCoins + reward);

    if (c.script) game.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), *c.script);
    ASSERT_TRUE(game.Tap(kX2)) << game.lastError();
    EXPECT_FALSE(game.Has(kX2));
    if (!c.script) {
      ASSERT_TRUE(game.WaitFor(kAd, 2.0f));
      game.Advance(1.0f);
      ASSERT_TRUE(game.Tap(kAdClose)) << game.lastError();
    }
    ASSERT_TRUE(game.WaitFor(kPlay, 6.0f)) << "not home after the ad: " << game.lastError();
    game.Advance(2.0f);
    EXPECT_EQ(coins(), kStartingCoins + reward + c.multiplier * reward);
  }
}

}  // namespace
