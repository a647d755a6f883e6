#include <SDL.h>

#include <algorithm>
#include <set>
#include <vector>

#include "src/core/Constants.h"
#include "src/modes/arena/brawl/screens/MapProgression.h"
#include "src/modes/arena/brawl/screens/ProgressFillBar.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/minigames/MiniGameItem.h"
#include "src/shell/ports/PgBoardPort.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shop/reward/SpinMeterLevelComplete.h"
#include "tests/modes/arena/brawl/screens/ScreensRun.h"

namespace Tidebrawl {

namespace screenstest {
namespace {

constexpr const char* kPanel = "GameCanvas/PanelGameOver";

class BoardCalls : public PgBoardPort {
 public:
  void LoadPgBoard(engine::Transform*) override { ++opened; }
  int opened = 0;
};

class GameOverRun : public ScreensRun {
 protected:
  void SetUp() override {
    remote->numbers["GamePlayTime"] = roundSeconds;
    StartRun();
    LoadHome();
    coinsBefore = Coins();
  }
  void MeterOff() { remote->numbers["SpinMeterEnabled"] = 0; }
  static std::string P(const std::string& rest) { return std::string(kPanel) + "/" + rest; }
  // The home scene of the next round is up (the result screen has closed).
  static bool BackHome() { return StartPanel::SharedManager() != nullptr && !GameOver(); }
  int coinsBefore = 0;
};

TEST_F(GameOverRun, TheFirstPaymentIsCreditedOnceWhenTheScreenOpens) {
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  EXPECT_GE(coin, 5);
  EXPECT_EQ(Coins(), coinsBefore + coin);  // before the coins have landed
  Advance(3);
  EXPECT_EQ(Coins(), coinsBefore + coin);
  EXPECT_EQ(GameOver()->paidCoins(), coin);
  EXPECT_EQ(GameOver()->state(), PanelGameOver::State::Choosing);
}

// The round keeps the screen on; the result screen gives the screen saver back for the rest of
// the run.
TEST_F(GameOverRun, TheResultScreenGivesTheScreenSleepBack) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_DisableScreenSaver();  // as the round's start does
  PlayRoundToResult();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The ranking rows show each creature's score, as the live board did, on every map: not a number
// scaled by the map that nothing pays.
TEST_F(GameOverRun, TheRankingRowsShowTheScoresTheLiveBoardShowed) {
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 3);
  engine::PlayerPrefs::SetInt(Constants::levelUnderWater, 2);  // the second map
  LoadHome();
  PlayRoundToResult(2);
  EXPECT_EQ(GameOver()->mapIndex, 1);
  EXPECT_EQ(TextAt(P("Rank1/txtName")), "You");
  EXPECT_EQ(TextAt(P("Rank1/ScoreBar/txtCoin")), "2");
  EXPECT_EQ(GameOver()->coin, 2);
}

TEST_F(GameOverRun, TheDoubledRewardAdPaysTwiceTheRewardOnceThenGoesHomeAndTheCoinsStay) {
  MeterOff();
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  ASSERT_TRUE(Press(P("A/X2Button")));
  EXPECT_FALSE(Press(P("A/X2Button")));    // gone at once
  GameOver()->RewardMultiplierCallBack();  // and a second call asks for nothing
  GameOver()->NoThanksBtnCallback();
  ASSERT_EQ(ads->placements, std::vector<std::string>{"DoubleRew"});
  ads->Answer(true);
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
  // The total line says what the round paid in all: the first payment and the doubled one.
  EXPECT_EQ(TextAt(P("txtTotalReward")), "Total Reward + " + std::to_string(3 * coin));
  GameOver()->GiverRewardDoubleAndClosePanel(true);  // a stray second answer
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
  Advance(2.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Pref("levelUnderWater"), 2);
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
  Restart();
  LoadHome();
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
}

TEST_F(GameOverRun, AnAdThatFailsOrIsClosedEarlyStillPaysTheRewardOnceMore) {
  MeterOff();
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  ASSERT_TRUE(Press(P("A/X2Button")));
  ads->Answer(false);
  EXPECT_EQ(Coins(), coinsBefore + 2 * coin);
  EXPECT_EQ(TextAt(P("txtTotalReward")), "Total Reward + " + std::to_string(2 * coin));
  EXPECT_FALSE(Active(P("A/X2Button")));
  GameOver()->GiverRewardDoubleAndClosePanel(false);  // a stray second answer
  Advance(2.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), coinsBefore + 2 * coin);
}

TEST_F(GameOverRun, AMeterAdThatDoesNotCompletePaysTheRewardOnceMore) {
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  ASSERT_TRUE(Press(P("SpinMeter/WatchAdButton")));
  ads->Answer(false);
  EXPECT_EQ(Coins(), coinsBefore + 2 * coin);
  Advance(2.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), coinsBefore + 2 * coin);
}

TEST_F(GameOverRun, TheAdCloseCallbackPaysOnceAndLeavesAndNotAfterASkip) {
  MeterOff();
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  GameOver()->AdCloseCallback(true);
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
  GameOver()->AdCloseCallback(true);
  GameOver()->RewardMultiplierCallBack();
  EXPECT_TRUE(ads->placements.empty());
  Step(2);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Pref("levelUnderWater"), 2);
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);

  const int before = Coins();
  PlayRoundToResult();
  const int second = GameOver()->coin;
  ASSERT_TRUE(Press(P("A/NoThanksButton")));
  GameOver()->AdCloseCallback(false);
  Advance(1.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), before + second);
}

TEST_F(GameOverRun, TheMeterAdPaysItsBandOnceAndTheOtherButtonsStopAnswering) {
  remote->numbers["endPanelUItype"] = 1;  // layout B: its x2 button shows with the meter
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  EXPECT_TRUE(Active(P("B/X2Button")));
  auto* meter = GameOver()->spinMeter.get();
  ASSERT_NE(meter, nullptr);
  meter->SetNeedleAngle(10);
  ASSERT_TRUE(Press(P("SpinMeter/WatchAdButton")));
  EXPECT_FALSE(Press(P("B/X2Button")));
  EXPECT_FALSE(Press(P("SpinMeter/NextButton")));
  GameOver()->RewardMultiplierCallBack();
  ASSERT_EQ(ads->placements, std::vector<std::string>{MiniGameItem::runningMiniGame() + "Spin"});
  ads->Answer(true);
  EXPECT_EQ(Coins(), coinsBefore + 6 * coin);
  GameOver()->OnCompleteRewAd(true, 5);
  EXPECT_EQ(Coins(), coinsBefore + 6 * coin);
  Advance(2.0f);
  EXPECT_TRUE(BackHome());
}

TEST_F(GameOverRun, SkippingPaysNothingMoreAndClosesAfterTheInterstitialOrAtOnce) {
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  ASSERT_TRUE(Press(P("SpinMeter/NextButton")));
  EXPECT_EQ(ads->interstitialSources, std::vector<std::string>{"brawlVictoryLoose"});
  GameOver()->RewardMultiplierCallBack();
  EXPECT_TRUE(ads->placements.empty());
  Advance(1.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), coinsBefore + coin);

  ads->interstitialReady = true;
  const int before = Coins();
  PlayRoundToResult();
  const int second = GameOver()->coin;
  ASSERT_TRUE(Press(P("SpinMeter/NextButton")));
  Advance(2.0f);
  EXPECT_FALSE(BackHome());  // the interstitial is still up
  ASSERT_TRUE(ads->interstitialClosed);
  ads->interstitialClosed(true);
  Advance(1.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), before + second);
}

TEST_F(GameOverRun, ASceneReloadDuringTheCoinFlightLosesNothingAndPaysNothingTwice) {
  MeterOff();
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  ASSERT_TRUE(Press(P("A/X2Button")));
  ads->Answer(true);
  Step(2);  // the second flight is in the air
  engine::Process::Current().scenes().LoadScene(0);
  Step(2);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
  Advance(3.0f);
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
  Restart();
  LoadHome();
  EXPECT_EQ(Coins(), coinsBefore + 3 * coin);
}

TEST_F(GameOverRun, AWinOnTheNewestMapCountsOnceOnTheStripAndAnOlderMapDoesNot) {
  PlayRoundToResult();
  ASSERT_EQ(Manager()->result().panelType, 0);
  EXPECT_TRUE(Active(P("MapProgression")));
  EXPECT_EQ(Pref("PlayCount0"), 1);
  Advance(1.0f);
  auto* strip = engine::GameObject::Find(P("MapProgression"))->GetComponent<MapProgression>();
  EXPECT_GT(strip->progressFillBars[0]->fillAmount(), 0.0f);
  EXPECT_EQ(strip->progressFillBars[1]->fillAmount(), 0.0f);
  ASSERT_TRUE(Press(P("SpinMeter/NextButton")));
  Advance(1.0f);
  EXPECT_EQ(Pref("PlayCount0"), 1);
  EXPECT_EQ(Pref("levelUnderWater"), 2);
  // The first session plays map 0 again, which is no longer the newest.
  PlayRoundToResult();
  EXPECT_FALSE(Active(P("MapProgression")));
  EXPECT_EQ(Pref("PlayCount0"), 1);
}

TEST_F(GameOverRun, AKilledPlayerGetsTheDefeatTitleTheRewardAndNoMapCount) {
  ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
  Step(3);
  Manager()->GameOver(ResultType::KilledInAction);
  Advance(1.6f);
  ASSERT_NE(GameOver(), nullptr);
  Step();
  EXPECT_EQ(TextAt(P("txtTitle")), "Killed in Action");
  EXPECT_FALSE(Active(P("MapProgression")));
  EXPECT_EQ(Coins(), coinsBefore + GameOver()->coin);
  EXPECT_EQ(Pref("PlayCount0"), 0);
  EXPECT_EQ(Pref("CurrentBrawlLevel", 1), 1);  // no level events without a time-out
}

TEST_F(GameOverRun, ABonusRoundShowsTheBonusResultWithoutRankingRows) {
  engine::PlayerPrefs::SetInt("PlayCount0", 10);
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 2);  // not the first session
  engine::Process::Current().scenes().LoadScene(0);
  Step(2);
  PlayRoundToResult();
  ASSERT_EQ(Manager()->result().panelType, 1);
  EXPECT_TRUE(Active(P("BonusResult")));
  EXPECT_EQ(TextAt(P("BonusResult/txtRewardValue")), "0");
  EXPECT_FALSE(Active(P("Rank1")));
  EXPECT_EQ(TextAt(P("txtTitle")), "Victory");
  EXPECT_FALSE(Active(P("MapProgression")));  // the arena counted the bonus game itself
  EXPECT_EQ(Pref("PlayCount0"), 11);
  EXPECT_EQ(Coins(), coinsBefore + GameOver()->coin);
}

TEST_F(GameOverRun, FullKeysOpenTheKeyChestBoardWhenTheFirstCoinsHaveLanded) {
  auto board = std::make_shared<BoardCalls>();
  ShellPorts::Current().SetPgBoard(board);
  engine::PlayerPrefs::SetInt(PanelGameOver::kUnlockedKeysKey, 3);
  PlayRoundToResult();
  EXPECT_EQ(board->opened, 0);
  Advance(3.0f);
  EXPECT_EQ(board->opened, 1);
}

TEST_F(GameOverRun, TwoKeysOpenNoBoard) {
  auto board = std::make_shared<BoardCalls>();
  ShellPorts::Current().SetPgBoard(board);
  PlayRoundToResult();
  Advance(3.0f);
  EXPECT_EQ(board->opened, 0);
}

// Fifteen rounds from the home, each closed by its skip: every round is played on the next map,
// a won round counts on its map's strip past the tenth map too, and a map whose count has reached
// ten comes back as a bonus round, whose win completes the map (one map further).
TEST_F(GameOverRun, FifteenRoundsKeepCountingMapsAndBonusRoundsKeepComing) {
  MeterOff();
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 2);  // not the first session
  // A creature above every bot: no round is lost, so every regular round counts.
  ArenaContext::Current().SetRoster(std::make_shared<FixedCreatureRoster>(200, 200));
  const std::set<int> tenGamesPlayed = {4, 11, 13};
  for (int map : tenGamesPlayed) engine::PlayerPrefs::SetInt(Constants::GetMapIndexKey(map), 10);
  std::vector<int> bonusMaps, countedMaps;
  for (int round = 0; round < 15; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    const int map = Pref("levelUnderWater") - 1;
    const int countBefore = Pref(Constants::GetMapIndexKey(map));
    ASSERT_NO_FATAL_FAILURE(PlayRoundToResult(3));
    const BrawlResult& result = Manager()->result();
    ASSERT_EQ(result.mapIndex, map);
    const bool bonus = tenGamesPlayed.count(map) > 0;
    EXPECT_EQ(result.gameType == GameType::Bonus, bonus);
    if (bonus) {
      ASSERT_EQ(result.panelType, 1);
      bonusMaps.push_back(map);
      EXPECT_EQ(Pref(Constants::GetMapIndexKey(map)), 11);
      EXPECT_EQ(Pref("levelUnderWater"), map + 2);  // the completed map opens the next one
    } else if (result.panelType == 0) {
      EXPECT_TRUE(Active(P("MapProgression")));
      Advance(0.5f);
      EXPECT_EQ(Pref(Constants::GetMapIndexKey(map)), countBefore + 1);
      countedMaps.push_back(map);
    }
    const int unlocked = Pref("levelUnderWater");
    ASSERT_TRUE(Press(P("A/NoThanksButton")));
    Advance(1.5f);
    ASSERT_TRUE(BackHome());
    EXPECT_EQ(Pref("levelUnderWater"), unlocked + 1);
  }
  EXPECT_EQ(bonusMaps, (std::vector<int>{4, 11, 13}));
  // Regular rounds were counted on maps past the tenth as on the first ones.
  EXPECT_EQ(countedMaps.size(), 12u);
  EXPECT_TRUE(
      std::count_if(countedMaps.begin(), countedMaps.end(), [](int m) { return m >= 10; }) >= 3)
      << "no map progress past the tenth map";
}

}  // namespace
}  // namespace screenstest

}  // namespace Tidebrawl
