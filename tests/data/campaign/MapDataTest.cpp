/*
 * Plays through a small campaign and checks both the models in memory and the rows in the player
 * file. The fixture starts a run and loads the user; WinCurrent then finds the current battle and
 * claims it, which pays the reward, opens the next battle and raises the level. Calling Start
 * again within a test is a restart on the same files, so later checks rest on what was saved. The
 * last test kills a forked copy of the process in the middle of a claim.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/campaign/CatalogueRun.h"
#include "src/data/campaign/MapData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/core/AppDelegate.h"

namespace {

using catalogue_test::CatalogueRun;

// Must equal the wallClockStart that CatalogueRun::Start passes, because unlock times are compared
// with it exactly.
constexpr int kNow = 1700000000;

// Maps 1 and 2 of the campaign with battles 1-3 and 4-6; map 3 is of another battle type.
const char* kGameData =
    "INSERT INTO map_info (map_id, map_name, category) VALUES (1, 'Reef', 1), (2, 'Kelp', 1),"
    " (3, 'Arena', 2);"
    "INSERT INTO battle_info (battle_id, map_id, reward_value) VALUES (1, 1, '1,10;-1,40'),"
    " (2, 1, '1,20'), (3, 1, '1,abc'), (4, 2, '1,40'), (5, 2, '2,5'), (6, 2, ''), (7, 3, '1,1');";

int Coins() {
  return ResourcesData::sharedManager().AmountOfResources(1);
}

class MapDataTest : public ::testing::Test {
 protected:
  MapDataTest() : run_(kGameData, catalogue_test::StartingPlayerRows()) { Start(); }
  void Start() {
    run_.Start();
    AppDelegate::sharedManager().LoadUserInfo(false);
  }
  int Rows(const std::string& sql) const { return run_.QueryInt(sql); }

  // Wins the current battle with its catalogue reward.
  BattleWinResult WinCurrent() {
    const auto current = MapData::GetCurrentMapData(false);
    EXPECT_NE(current, nullptr);
    if (!current) return {};
    // Builds a separate model of the same battle; the claim still shows in later lookups because
    // models of one map share their progress objects.
    auto fight = MapData::Create(current->mapId, current->battleInfo->battle_id);
    return fight->ClaimBattleWin(fight->battleInfo->reward_value.value_or(""));
  }
  CatalogueRun run_;
};

TEST_F(MapDataTest, FirstLookCreatesTheFirstMapsRowsOnly) {
  const auto current = MapData::GetCurrentMapData(false);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->mapInfo->map_id, 1);
  EXPECT_EQ(current->battleInfo->battle_id, 1);
  EXPECT_EQ(MapData::GetState().lastCompleteBattleNumber, -1);

  EXPECT_EQ(Rows("SELECT COUNT(*) FROM my_map"), 1);
  EXPECT_EQ(Rows("SELECT is_unlock FROM my_map WHERE map_id = 1"), 1);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM my_battle"), 3);
  EXPECT_EQ(Rows("SELECT last_time_collect FROM my_battle WHERE battleid = 1"), kNow);
  // Adding the two columns checks both at once: battle 2 has a row, but it is neither unlocked nor
  // stamped with a time. A missing row would give -1, not 0.
  EXPECT_EQ(Rows("SELECT is_unlock + last_time_collect FROM my_battle WHERE battleid = 2"), 0);
  EXPECT_EQ(Rows("SELECT is_unlock FROM my_battle WHERE battleid = 3"), 0);
  EXPECT_TRUE(current->myBattle->IsFirstTime());

  // Two models of one map share their progress objects.
  auto a = MapData::Create(1);
  auto b = MapData::Create(1, 2);
  EXPECT_EQ(a->myMap.get(), b->myMap.get());
  // Index 1 is battle 2, the battle b was created for, so the flag set through a must appear in b.
  a->allMyBattle[1]->is_claim = 1;
  EXPECT_EQ(b->myBattle->is_claim, 1);
  EXPECT_EQ(b->GetBattleIndex(2), 1);
  // An unknown id gives 0, which is also the index of the first battle, so the result alone does
  // not prove that the battle exists.
  EXPECT_EQ(b->GetBattleIndex(99), 0);
}

TEST_F(MapDataTest, WinsPayOnceUnlockTheNextBattleCompleteTheMapAndRaiseTheLevel) {
  const BattleWinResult first = WinCurrent();
  EXPECT_TRUE(first.claimed);
  EXPECT_EQ(first.newUnlockingBattleIndex, 1);
  EXPECT_FALSE(first.mapCompleted);
  EXPECT_EQ(first.level, 2);
  EXPECT_EQ(Coins(), 1010);  // the experience entry is not a wallet entry
  EXPECT_EQ(Rows("SELECT amount FROM resources WHERE resid = 1"), 1010);
  EXPECT_EQ(Rows("SELECT level FROM users"), 2);
  EXPECT_EQ(Rows("SELECT is_claim FROM my_battle WHERE battleid = 1"), 1);
  EXPECT_EQ(Rows("SELECT last_time_collect FROM my_battle WHERE battleid = 2"), kNow);

  // The same battle again: nothing is paid, nothing changes.
  auto replay = MapData::Create(1, 1);
  EXPECT_FALSE(replay->ClaimBattleWin("1,10").claimed);
  EXPECT_EQ(Coins(), 1010);

  EXPECT_EQ(WinCurrent().newUnlockingBattleIndex, 2);
  // Battle 3's reward list is unreadable: no coins, but the campaign moves on.
  const BattleWinResult third = WinCurrent();
  EXPECT_TRUE(third.claimed);
  EXPECT_TRUE(third.mapCompleted);
  // The level rises by one with each win, from 1 to 4 after three wins.
  EXPECT_EQ(third.level, 4);
  // 1000 to start, 10 from battle 1 and 20 from battle 2; the replay and battle 3 add nothing.
  EXPECT_EQ(Coins(), 1030);
  EXPECT_EQ(Rows("SELECT is_claim FROM my_map WHERE map_id = 1"), 1);

  const auto current = MapData::GetCurrentMapData(false);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->battleInfo->battle_id, 4);
  EXPECT_EQ(MapData::GetLastCompleteBattleNumber(), 3);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM my_battle"), 6);
  EXPECT_EQ(Rows("SELECT last_time_collect FROM my_battle WHERE battleid = 4"), kNow);
  ASSERT_NE(MapData::getLastCompleteMapData(), nullptr);
  EXPECT_EQ(MapData::getLastCompleteMapData()->battleInfo->battle_id, 3);

  // A new run reads the same place from the rows.
  Start();
  EXPECT_EQ(MapData::GetCurrentMapData(false)->battleInfo->battle_id, 4);
  EXPECT_EQ(Coins(), 1030);
}

TEST_F(MapDataTest, AFinishedCampaignHasNoCurrentBattleLeftToReplay) {
  // Six wins cover the three battles of each category 1 map; battle 7 belongs to category 2 and is
  // never reached. Battle 6 has an empty reward list and must still count as claimed.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(WinCurrent().claimed) << i;
  EXPECT_EQ(MapData::GetCurrentMapData(true), nullptr);
  EXPECT_EQ(MapData::GetCurrentMapData(false), nullptr);
  EXPECT_EQ(MapData::GetLastCompleteBattleNumber(), 6);
  EXPECT_EQ(MapData::Create(2)->GetRunningBattleIndex(), -1);
  EXPECT_EQ(MapData::GetCurrentMapId(), 0);
  EXPECT_EQ(Rows("SELECT level FROM users"), 7);
}

TEST_F(MapDataTest, CompletingTheFirstBattlesStopsAtTheRightPlace) {
  struct Case {
    int total;
    int claimed;       // battles claimed
    int unlockedOpen;  // unlocked, unclaimed battles
    int mapsClaimed;
    int current;
  };
  // With a total of 4, battles 1 to 3 finish map 1, battle 4 is claimed on map 2 and battle 5 is
  // left open. With 3, map 1 is finished and battle 4 opens on the next map. With 0 nothing is
  // claimed, yet battle 1 is unlocked.
  for (const Case& c : {Case{4, 4, 1, 1, 5}, Case{3, 3, 1, 1, 4}, Case{0, 0, 1, 0, 1}}) {
    // Each case needs untouched rows, so it gets its own folder. Starting it ends the fixture's
    // run, and the static MapData calls then work on the new one.
    CatalogueRun fresh(kGameData, catalogue_test::StartingPlayerRows());
    fresh.Start();
    MapData::SetCompleteMapDataToBattle(c.total, false);
    EXPECT_EQ(fresh.QueryInt("SELECT COUNT(*) FROM my_battle WHERE is_claim = 1"), c.claimed)
        << c.total;
    EXPECT_EQ(fresh.QueryInt("SELECT COUNT(*) FROM my_battle WHERE is_unlock = 1 AND is_claim = 0"),
              c.unlockedOpen)
        << c.total;
    EXPECT_EQ(fresh.QueryInt("SELECT COUNT(*) FROM my_map WHERE is_claim = 1"), c.mapsClaimed);
    ASSERT_NE(MapData::GetCurrentMapData(false), nullptr);
    EXPECT_EQ(MapData::GetCurrentMapData(false)->battleInfo->battle_id, c.current) << c.total;
  }
}

// A claim is all or nothing even when the process dies between its writes.
TEST_F(MapDataTest, KilledMidClaimLeavesNeitherRewardNorClaim) {
  // Creates the progress rows before the fork. Without them the checks after the kill would read
  // -1 for a missing row instead of 0.
  MapData::GetCurrentMapData(false);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Set in the child only; the parent has its own copy of memory after the fork, so its later
    // claim runs without the hook.
    engine::Process::Current().Get<MapData::Hooks>().onClaimStep = [](const std::string& step) {
      // SIGKILL cannot be caught, so no destructor or rollback code runs and only what is already
      // in the file can count.
      if (step == "claim") std::raise(SIGKILL);
    };
    MapData::Create(1, 1)->ClaimBattleWin("1,10");
    // Leaves without running the test framework's exit code a second time; a normal exit would
    // also fail the WIFSIGNALED check in the parent.
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  Start();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Rows("SELECT is_claim FROM my_battle WHERE battleid = 1"), 0);
  EXPECT_EQ(Rows("SELECT is_unlock FROM my_battle WHERE battleid = 2"), 0);
  // Without the kill the same claim lands whole.
  EXPECT_TRUE(WinCurrent().claimed);
  // Restarting before the checks proves that the coins, the claim and the unlock were all saved.
  Start();
  EXPECT_EQ(Coins(), 1010);
  EXPECT_EQ(Rows("SELECT is_claim FROM my_battle WHERE battleid = 1"), 1);
  EXPECT_EQ(Rows("SELECT is_unlock FROM my_battle WHERE battleid = 2"), 1);
}

}  // namespace
