#include "engine/prefs/PrefStore.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AppDelegate.h"
#include "src/data/quests/DBQuestInfo.h"
#include "src/data/quests/QuestData.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/RoundTimer.h"
#include "src/modes/arena/brawl/screens/BotScore.h"
#include "src/modes/arena/brawl/screens/GameData.h"
#include "src/modes/arena/brawl/screens/GameLeaderBoard.h"
#include "src/modes/arena/brawl/screens/GamePanel.h"
#include "src/modes/arena/brawl/screens/KillCount.h"
#include "src/modes/arena/brawl/screens/Leaderboard.h"
#include "src/modes/arena/brawl/screens/LeaderboardEntry.h"
#include "src/modes/arena/brawl/screens/LeaderboardUI.h"
#include "src/shell/home/UIManager.h"
#include "tests/modes/arena/brawl/screens/ScreensRun.h"

namespace Tidebrawl {

namespace screenstest {
namespace {

constexpr const char* kClock = "GameCanvas/GamePanel/TimeCounter/txtTimeCounter";
constexpr const char* kLast10 = "GameCanvas/GamePanel/txtLast10Sec";

class RoundHud : public ScreensRun {
 protected:
  void SetUp() override {
    remote->numbers["GamePlayTime"] = roundSeconds;
    StartRun();
    LoadHome();
    ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
    Step();
  }
  static engine::Color ClockColour() {
    return engine::GameObject::Find(kClock)->GetComponent<engine::Text>()->color();
  }
};

class RoundOfTwelve : public RoundHud {
 protected:
  RoundOfTwelve() { roundSeconds = 12; }
};

TEST_F(RoundOfTwelve, TheClockFollowsTheRoundTimerAndTheLastTenSecondsBlink) {
  EXPECT_FALSE(Active("AnimationCanvas/StartPanel"));  // the start panel closed with the start
  EXPECT_EQ(TextAt(kClock), "00:11");
  EXPECT_FALSE(Active(kLast10));
  Advance(1.0f);
  EXPECT_EQ(TextAt(kClock), "00:10");
  EXPECT_TRUE(Active(kLast10));
  EXPECT_EQ(TextAt(kLast10), "10");
  EXPECT_EQ(ClockColour(), engine::Color::red());
  Advance(1.0f);
  EXPECT_EQ(TextAt(kClock), "00:09");
  EXPECT_EQ(TextAt(kLast10), "9");
  EXPECT_EQ(ClockColour(), engine::Color::white());
  EXPECT_TRUE(GamePanel::SharedManager()->isCountdownSFXPlaying);
  Advance(9.0f);
  EXPECT_EQ(TextAt(kClock), "00:00");
  EXPECT_FALSE(Manager()->isGameOver);
  Advance(1.0f);  // one second after 00:00 the round is over
  EXPECT_TRUE(Manager()->isGameOver);
  EXPECT_FALSE(Active("GameCanvas/GamePanel/TimeCounter"));
  EXPECT_FALSE(Active(kLast10));
}

TEST_F(RoundHud, TheLiveBoardRanksTheCreaturesByScoreAndHighlightsThePlayer) {
  auto* board = GameLeaderBoard::Sharedmanager();
  ASSERT_NE(board, nullptr);
  Advance(0.3f);
  ASSERT_EQ(board->arrLeaderBoardEntry.size(), 5u);
  // Four bots and the player.
  ASSERT_EQ(board->playersList.size(), 5u);
  Manager()->player()->score = 500;
  Advance(0.25f);
  auto& top = *board->arrLeaderBoardEntry[0];
  EXPECT_EQ(top.txtPlayerIndex->text(), "1");
  EXPECT_EQ(top.txtPlayerName->text(), "You");
  EXPECT_EQ(top.txtPlayerScore->text(), "500");
  EXPECT_EQ(top.background->color(), LeaderboardEntry::selectedColor);
  for (std::size_t i = 1; i < board->playersList.size(); ++i)
    EXPECT_GE(board->playersList[i - 1]->score, board->playersList[i]->score);
  EXPECT_EQ(board->arrLeaderBoardEntry[1]->background->color(), LeaderboardEntry::defaultColor);
}

// A row is highlighted when the name it is given is the literal "You": a localized "You" that
// reads otherwise is not.
TEST_F(RoundHud, ALiveRowIsHighlightedOnlyForTheLiteralYou) {
  engine::GameObject& row = LeaderboardEntry::Build(nullptr, 0);
  auto& entry = *row.GetComponent<LeaderboardEntry>();
  const std::pair<const char*, bool> cases[] = {{"You", true}, {"Du", false}, {"Jack", false}};
  for (const auto& [name, lit] : cases) {
    SCOPED_TRACE(name);
    entry.SetUpEntry(name, 7);
    EXPECT_EQ(entry.background->color(),
              lit ? LeaderboardEntry::selectedColor : LeaderboardEntry::defaultColor);
    EXPECT_EQ(entry.txtPlayerName->text(), name);
    EXPECT_EQ(entry.txtPlayerScore->text(), "7");
  }
}

// The arena's second board lists the round's creatures once the match has made them, ranks them
// every 0.1 s out of sight, shows a creature's own crown only while it leads, and fills its
// time-over rows (with their end look) only once the round is over.
TEST_F(RoundHud, TheArenasSecondBoardRanksOutOfSightAndFillsItsTimeOverRowsAfterTheRound) {
  Leaderboard* board = Leaderboard::Instance();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->PlayersList.size(), 5u);  // four bots and the player
  ASSERT_EQ(board->PlayerScoreList.size(), 5u);
  EXPECT_EQ(board->PlayerScoreList.back().Name, Manager()->player()->gameObject().name());
  LeaderboardUI* live = board->leaderboardUI.get();
  LeaderboardUI* timeOver = board->leaderboardUITimeOver.get();
  ASSERT_TRUE(live && timeOver);
  ASSERT_EQ(live->leaderboardList.size(), 5u);
  EXPECT_EQ(live->leaderboard.get(), board);

  PlayerController* bot = Manager()->botManager->Bots().front();
  engine::GameObject& crown = engine::GameObject::Create("TestCrown");
  bot->CrownFx = crown.handle<engine::GameObject>();
  bot->score = 300;
  Manager()->player()->score = 200;
  Advance(0.15f);
  LeaderboardEntry& first = *live->leaderboardList[0];
  LeaderboardEntry& second = *live->leaderboardList[1];
  EXPECT_EQ(first.txtPlayerName->text(), bot->PlayerName);
  EXPECT_EQ(first.txtPlayerScore->text(), "300");
  EXPECT_EQ(second.txtPlayerName->text(), "You");
  EXPECT_EQ(second.background->color(), LeaderboardEntry::selectedColor);
  EXPECT_TRUE(crown.activeSelf());
  EXPECT_FALSE(first.gameObject().activeInHierarchy());  // the live board is the one on screen
  EXPECT_EQ(timeOver->leaderboardList[0]->txtPlayerName->text(), "");

  Manager()->player()->score = 400;
  Advance(0.15f);
  EXPECT_EQ(first.txtPlayerName->text(), "You");
  EXPECT_FALSE(crown.activeSelf());
  EXPECT_EQ(timeOver->leaderboardList[0]->txtPlayerName->text(), "");

  Manager()->GameOver(ResultType::TimeOver);
  Advance(0.15f);
  LeaderboardEntry& last = *timeOver->leaderboardList[0];
  EXPECT_EQ(last.txtPlayerName->text(), "You");
  EXPECT_EQ(last.txtPlayerScore->text(), "400");
  EXPECT_EQ(last.background->color(), engine::Color::FromRGBA8(255, 235, 4));
  EXPECT_EQ(timeOver->leaderboardList[1]->background->color(), engine::Color::white());
  EXPECT_EQ(first.background->color(), engine::Color::FromRGBA8(255, 235, 4));
}

// The counters the arena carries: the kill counter shows 0 from the start and one more per
// count, the bots' score counts in fours, and the round record adds up its tallies.
TEST_F(RoundHud, TheArenasCountersCountAsTheirRulesSay) {
  KillCount* kills = KillCount::Instance();
  ASSERT_NE(kills, nullptr);
  ASSERT_TRUE(kills->botKillText);
  EXPECT_EQ(kills->botKillText->text(), "0");
  kills->UpdateBotKilledText();
  kills->UpdateBotKilledText();
  EXPECT_EQ(kills->botKilled, 2);
  EXPECT_EQ(kills->botKillText->text(), "2");

  BotScore* bots = BotScore::instance();
  ASSERT_NE(bots, nullptr);
  bots->ScoreCount();
  bots->ScoreCount();
  EXPECT_EQ(bots->GetScore(), 8);

  GameData data;
  data.SmallFishCount();
  data.BotKilledCOunt();
  data.BotKilledCOunt();
  data.SetCoinCollectionAmount(15);
  data.SetCoinCollectionAmount(-5);
  EXPECT_EQ(data.GetSmallFishEatenAmount(), 1);
  EXPECT_EQ(data.GetBotKilledCount(), 2);
  EXPECT_EQ(data.GetCoinCollection(), 10);
}

TEST_F(RoundHud, TimeOutSendsTheLevelEventsOnceAndTheResultScreenFreezesTheBoard) {
  EXPECT_EQ(AppDelegate::GetCurrentBrawlLevel(), 1);
  Advance(static_cast<float>(roundSeconds) + 0.5f);
  EXPECT_TRUE(Manager()->isGameOver);
  EXPECT_EQ(AppDelegate::GetCurrentBrawlLevel(), 2);
  EXPECT_EQ(GameOver(), nullptr);  // the result waits 1.5 s
  Advance(1.5f);
  ASSERT_NE(GameOver(), nullptr);
  EXPECT_EQ(GameOver()->rankingList.size(), 5u);
  EXPECT_FALSE(GameLeaderBoard::Sharedmanager()->gameObject().activeInHierarchy());
  EXPECT_TRUE(Active("GameCanvas/PanelGameOver/Rank1"));
  EXPECT_TRUE(Active("GameCanvas/PanelGameOver/Rank5"));
  EXPECT_EQ(TextAt("GameCanvas/PanelGameOver/Rank1/txtRankTitle"), "1st");
  Advance(3.0f);
  EXPECT_EQ(AppDelegate::GetCurrentBrawlLevel(), 2);
}

TEST_F(RoundHud, KillsAndPopsReachTheHud) {
  auto& port = ArenaContext::Current().gamePanel();
  port.UpdateKilledScore();
  port.UpdateKilledScore();
  port.PlayScoreIndicatorTween();
  port.PlayLevelUpTween();
  Step(5);
  EXPECT_EQ(TextAt("GameCanvas/GamePanel/KilledScore/txtKilledScore"), "2");
  EXPECT_EQ(GamePanel::SharedManager()->botKilledCount, 2);
  EXPECT_EQ(TextAt("GameCanvas/GamePanel/txtLevelUp"), "Level Up");
}

// The score pop and the level-up banner on their timelines: in by 0.35 s, the score pop risen 100
// and gone at 0.7 s, the banner risen 150 over 1 s, grown and gone by 0.95 s, both back in place.
TEST_F(RoundHud, TheScorePopAndTheLevelUpBannerKeepTheirTimes) {
  const auto rectOf = [](const char* path) -> engine::RectTransform& {
    return engine::RectTransform::Of(*engine::GameObject::Find(path));
  };
  const auto alphaOf = [](const char* path) {
    return engine::GameObject::Find(path)->GetComponent<engine::Text>()->alpha();
  };
  constexpr const char* kPop = "GameCanvas/GamePanel/txtScoreIndicator";
  constexpr const char* kLevel = "GameCanvas/GamePanel/txtLevelUp";
  const engine::Vector2 popHome = rectOf(kPop).anchoredPosition();
  const engine::Vector2 levelHome = rectOf(kLevel).anchoredPosition();
  auto& hud = *GamePanel::SharedManager();
  hud.PlayScoreIndicatorTween();
  hud.PlayLevelUpTween();
  Advance(0.35f);
  EXPECT_NEAR(alphaOf(kPop), 1.0f, 0.1f);
  EXPECT_NEAR(alphaOf(kLevel), 1.0f, 0.01f);
  // Half way up (the rises ease out).
  EXPECT_GT(rectOf(kPop).anchoredPosition().y, popHome.y + 40);
  EXPECT_LT(rectOf(kPop).anchoredPosition().y, popHome.y + 95);
  EXPECT_GT(rectOf(kLevel).anchoredPosition().y, levelHome.y + 50);
  EXPECT_LT(rectOf(kLevel).anchoredPosition().y, levelHome.y + 140);
  Advance(0.4f);  // 0.75 s: the pop is done, the banner fades out
  EXPECT_EQ(rectOf(kPop).anchoredPosition(), popHome);
  EXPECT_FLOAT_EQ(alphaOf(kPop), 0.0f);
  EXPECT_LT(alphaOf(kLevel), 1.0f);
  EXPECT_GT(engine::GameObject::Find(kLevel)->transform().localScale().x, 1.7f);
  Advance(0.35f);  // 1.1 s
  EXPECT_FLOAT_EQ(alphaOf(kLevel), 0.0f);
  EXPECT_EQ(rectOf(kLevel).anchoredPosition(), levelHome);
  EXPECT_FLOAT_EQ(engine::GameObject::Find(kLevel)->transform().localScale().x, 1.0f);
}

// A bot the player kills in the round counts on the "kill bots" quests when the result opens,
// and the count is kept.
TEST_F(RoundHud, ABotKilledInTheRoundCountsOnTheKillQuests) {
  const auto killQuests = [] {
    std::vector<int> steps;
    for (const auto& q : AppDelegate::sharedManager().allQuestData)
      if (q && q->questInfo && q->questInfo->quest_type == 103)
        steps.push_back(q->myQuest.quest_current_step);
    return steps;
  };
  ASSERT_FALSE(killQuests().empty());
  for (int step : killQuests()) EXPECT_EQ(step, 0);
  PlayerController& player = *Manager()->player();
  PlayerController& bot = *Manager()->botManager->Bots().at(0);
  player.level = 9;
  bot.level = 1;
  bot.StopAllCoroutines();
  bot.transform().setPosition(player.transform().position() + engine::Vector3{0, 0, 1});
  Step(3);
  ASSERT_TRUE(bot.isKilled);
  EXPECT_EQ(TextAt("GameCanvas/GamePanel/KilledScore/txtKilledScore"), "1");
  Advance(static_cast<float>(roundSeconds) + 2.0f);
  ASSERT_NE(GameOver(), nullptr);
  for (int step : killQuests()) EXPECT_EQ(step, 1);
  Restart();
  LoadHome();
  for (int step : killQuests()) EXPECT_EQ(step, 1);
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

class HubPlay : public ScreensRun {
 protected:
  void SetUp() override {
    remote->numbers["GamePlayTime"] = roundSeconds;
    StartRun();
    LoadHome();
  }
};

TEST_F(HubPlay, TheHubsPlayStartsTheRoundWithTheHudAndTheStartPanelCloses) {
  ASSERT_TRUE(Active("AnimationCanvas/StartPanel"));
  ASSERT_TRUE(Press("Canvas1080_1920/StartPanelFight/btnPlay"));
  for (int i = 0; i < 200 && !Manager()->isGameStarted; ++i) Step();
  ASSERT_TRUE(Manager()->isGameStarted);
  Step(2);
  EXPECT_FALSE(Active("AnimationCanvas/StartPanel"));
  EXPECT_TRUE(Active("GameCanvas/GamePanel/TimeCounter"));
  Advance(static_cast<float>(roundSeconds) + 2.0f);
  EXPECT_NE(GameOver(), nullptr);
}

// Every third game on a map the round is played in the night look: the night-vision tint over the
// arena and the light turned low; on other games neither.
TEST_F(HubPlay, EveryThirdGameOnAMapIsPlayedAtNight) {
  for (const int gameCount : {3, 2}) {
    SCOPED_TRACE(gameCount);
    engine::PlayerPrefs::SetInt("GameCount", gameCount);
    LoadHome();
    ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
    Step(2);
    const bool night = gameCount == 3;
    EXPECT_EQ(Active("GameCanvas/GamePanel/NightVision"), night);
    auto* light = Manager()->directionalLight->GetComponent<engine::Light>();
    EXPECT_EQ(light->color != engine::Color::white(), night);
  }
}

}  // namespace
}  // namespace screenstest

}  // namespace Tidebrawl
