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

TEST_F(GameOverRun, AnAdThatFailsOrIsClosedEarlyPaysNothingMore) {
  MeterOff();
  PlayRoundToResult();
  const int coin = GameOver()->coin;
  ASSERT_TRUE(Press(P("A/X2Button")));
  ads->Answer(false);
  EXPECT_EQ(Coins(), coinsBefore + coin);
  EXPECT_FALSE(Active(P("A/X2Button")));
  Advance(1.0f);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(Coins(), coinsBefore + coin);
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

}  // namespace
}  // namespace screenstest

}  // namespace Tidebrawl
