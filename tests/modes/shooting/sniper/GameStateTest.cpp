// The Sniper attempt's flags, its kills and its reports.
#include <gtest/gtest.h>

#include "src/modes/shooting/sniper/GameState.h"
#include "src/modes/shooting/sniper/LevelTable.h"
#include "src/modes/shooting/sniper/SniperReports.h"
#include "src/modes/shooting/sniper/VictoryRules.h"

namespace Longsight {
namespace {

Level Row(int r) {
  return LevelTable::LoadAllLevel(DomainType::A)[static_cast<std::size_t>(r)];
}

TEST(GameStateTest, PlayStartsAnAttemptWithItsBulletCount) {
  GameState state;
  state.Wake();
  EXPECT_FALSE(state.isGameStarted());
  Level row24 = Row(24);
  state.Play(row24);
  EXPECT_TRUE(state.isGameStarted());
  EXPECT_FALSE(state.isGameOver());
  EXPECT_EQ(state.totalbullet(), 4);
  EXPECT_EQ(state.killCount(), 0);
}

// Kills of the hunted species count; the one that reaches the quota wins once. Other species count
// nothing; a loss first means no kill wins any more.
TEST(GameStateTest, TheQuotaKillWinsOnceAndOnlyWhileTheAttemptRuns) {
  Level level = Row(24);  // three kills of 2406
  GameState state;
  state.Play(level);
  EXPECT_FALSE(state.RecordKill(2808, level).counted);
  EXPECT_EQ(state.killCount(), 0);
  EXPECT_EQ(state.RecordKill(2406, level).won, false);
  // A mine blast taking the last two at once: two kills, the second wins.
  KillOutcome first = state.RecordKill(2406, level);
  KillOutcome second = state.RecordKill(2406, level);
  EXPECT_FALSE(first.won);
  EXPECT_TRUE(second.won);
  EXPECT_TRUE(state.isGameOver());
  EXPECT_FALSE(state.Fail());  // a late enemy hit cannot also lose it
  SniperResult result = state.Result(level);
  EXPECT_TRUE(result.won());
  EXPECT_EQ(result.missionNumber(), 25);
  EXPECT_EQ(result.killCount, 3);
  EXPECT_EQ(result.level.rewardAmount, 25);
  EXPECT_FALSE(state.RecordKill(2406, level).won);

  state.BackToBriefing();
  state.Play(level);
  EXPECT_TRUE(state.Fail());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(state.RecordKill(2406, level).won);
  EXPECT_FALSE(state.Result(level).won());
  EXPECT_TRUE(state.isLevelFailed());
}

TEST(SniperReportsTest, FirstWinReportsTheStartIdsThenCountsTheGame) {
  GameReport win = SniperReports::GameEnd(1, false, PlayCounters{});
  EXPECT_EQ(win.status.battleId, 109399);
  EXPECT_EQ(win.status.attempt, 0);
  EXPECT_EQ(win.status.win, 1);
  EXPECT_EQ(win.status.loose, 0);
  EXPECT_EQ(win.activity, "BattleWin_1");
  EXPECT_EQ(win.after.totalGameCountSnipe, 109400);
  EXPECT_EQ(win.after.totalGameCount, 2);

  GameReport start = SniperReports::GameStart(win.after);
  EXPECT_EQ(start.status.attempt, 1);
  EXPECT_EQ(start.status.battleId, 109400);
  EXPECT_EQ(start.activity, "BattleStart_2");
  EXPECT_EQ(start.after.totalGameCount, 2);
}

TEST(SniperReportsTest, LossesLateGamesAndTheArenaFlag) {
  struct Case {
    int win;
    bool flag;
    int total;
    const char* activity;  // nullptr: none
    int snipeAfter;
    int loose;
  };
  const Case cases[] = {
      {0, false, 3, "Battleloose_3", 109399, 1}, {1, false, 15, "BattleWin_15", 109400, 0},
      {1, false, 16, nullptr, 109400, 0},        {0, false, 16, nullptr, 109399, 1},
      {0, true, 4, "Battleloose_4", 109400, 1},
  };
  for (const Case& c : cases) {
    GameReport r = SniperReports::GameEnd(c.win, c.flag, {c.total, 109399});
    EXPECT_EQ(r.activity.has_value(), c.activity != nullptr) << c.total;
    if (c.activity) {
      EXPECT_EQ(*r.activity, c.activity);
    }
    EXPECT_EQ(r.after.totalGameCountSnipe, c.snipeAfter);
    EXPECT_EQ(r.after.totalGameCount, c.total + 1);
    EXPECT_EQ(r.status.loose, c.loose);
  }
  EXPECT_FALSE(SniperReports::GameStart({16, 5}).activity.has_value());
}

TEST(SniperReportsTest, CompletionEventsAndLevelUp) {
  EXPECT_EQ(SniperReports::SniperCompleteEvent(1), "Sniper_Complete_1");
  EXPECT_EQ(SniperReports::SniperCompleteEvent(15), "Sniper_Complete_15");
  EXPECT_FALSE(SniperReports::SniperCompleteEvent(16).has_value());
  EXPECT_EQ(SniperReports::LevelAfterLevelUp(124, DeveloperMode::Normal), 125);
  EXPECT_EQ(SniperReports::LevelAfterLevelUp(0, DeveloperMode::quilmoLv), 1);
  EXPECT_EQ(SniperReports::LevelAfterLevelUp(41, DeveloperMode::quilmoLvLoop), 41);
  // 125 still plays the last row.
  EXPECT_EQ(
      LevelTable::GetCurrentLevelInfo(LevelTable::LoadAllLevel(DomainType::A), 125, 124).levelNo,
      124);
}

// Every remote value gets a panel: 0 the mission-complete panel, anything else the victory panel.
TEST(VictoryRulesTest, EveryPanelValueOpensAPanel) {
  EXPECT_EQ(VictoryRules::VictoryPanel(0), PrefabName::LevelComplete);
  for (int v : {1, 2, 3, 7, -1}) EXPECT_EQ(VictoryRules::VictoryPanel(v), PrefabName::Victory) << v;
  EXPECT_FALSE(VictoryRules::OpensKeyBoard(2));
  EXPECT_TRUE(VictoryRules::OpensKeyBoard(3));
}

}  // namespace
}  // namespace Longsight
