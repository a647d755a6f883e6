/*
 * Checks quest loading, step progress and reward claims against an SQLite player file. Each test
 * starts a run on the rows below, and the reload turns them into the quest list held by
 * AppDelegate. CheckQuestCompletion then raises counters and marks reached steps, and
 * ClaimStepReward pays for a reached step. Results are read from the quest objects and from the
 * file, since the two must agree.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/campaign/CatalogueRun.h"
#include "src/data/quests/QuestData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/core/AppDelegate.h"

namespace {

using catalogue_test::CatalogueRun;

// Catalogue order: 2 (level 1, order 1), 1 (1, 2), 3 (2, 0), 5 (3, 0), 6 (4, 0); 4 is disabled.
const char* kGameData =
    "INSERT INTO quest_info (quest_id, quest_type, quest_step, quest_level, quest_order,"
    " quest_reward, disable) VALUES"
    " (1, 103, '5;10', 1, 2, '100;200', 0),"
    " (2, 105, '1;2;3;4', 1, 1, '100;200', 0),"
    " (3, 105, '2', 2, 0, '', 0),"
    " (4, 106, '1', 1, 0, '5', 1),"
    " (5, 107, '3;x', 3, 0, '7', 0),"
    " (6, 101, '2808;2810', 4, 0, 'y;9', 0);";

// Quest 5 already has a row with a stored status that its damaged step list must not overwrite.
std::string PlayerRows() {
  return catalogue_test::StartingPlayerRows() +
         "INSERT INTO my_quest (quest_id, quest_current_step, quest_status) VALUES (5, 2, '1;0');";
}

// In the status text each step has one number: 0 while its target is not reached, 1 once reached
// but unpaid, 2 after the claim. So "2;1" is a paid first step and a second one waiting to be
// claimed.
class QuestDataTest : public ::testing::Test {
 protected:
  QuestDataTest() : run_(kGameData, PlayerRows()) { Start(); }
  // Called again inside a test, this acts as the next launch on the same player file. Look quests
  // up again afterwards, because the list has been reloaded.
  void Start() {
    run_.Start();
    QuestData::ReloadQuestData();
  }
  QuestData& Quest(int questId) {
    for (auto& q : AppDelegate::sharedManager().allQuestData)
      if (q->questInfo->quest_id == questId) return *q;
    throw std::runtime_error("no quest " + std::to_string(questId));
  }
  std::string Status(int questId) const {
    SQLite::Database db(run_.playerFile().string(), SQLite::OPEN_READONLY);
    SQLite::Statement s(db, "SELECT quest_status FROM my_quest WHERE quest_id = ?");
    s.bind(1, questId);
    return s.executeStep() ? s.getColumn(0).getString() : "<none>";
  }
  int Coins() const { return run_.QueryInt("SELECT amount FROM resources WHERE resid = 1"); }
  CatalogueRun run_;
};

TEST_F(QuestDataTest, ReloadMakesOneRowPerEnabledQuestInCatalogueOrder) {
  const auto& list = AppDelegate::sharedManager().allQuestData;
  std::vector<int> ids;
  for (const auto& q : list) ids.push_back(q->questInfo->quest_id);
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 5, 6}));
  const auto& catalogue = DBQuestInfo::GetAllQuestInfo();
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->questInfo, catalogue[i]);

  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_quest"), 5);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_quest WHERE quest_id = 4"), 0);
  EXPECT_EQ(Status(2), "0;0;0;0");
  // Quest 2 has four steps but two rewards, so the last one, 200, is repeated. Quest 3 has no
  // reward text and gets the default 10.
  EXPECT_EQ(Quest(2).questRewards, (std::vector<int>{100, 200, 200, 200}));
  EXPECT_EQ(Quest(3).questRewards, (std::vector<int>{10}));
  EXPECT_EQ(Quest(6).questRewards, (std::vector<int>{10, 9}));  // an unreadable entry: the default
  EXPECT_EQ(Quest(2).currentIndex, 0);

  // A damaged step list: no steps, and the stored progress stays as it was.
  EXPECT_TRUE(Quest(5).questSteps.empty());
  EXPECT_EQ(Quest(5).currentIndex, -1);
  EXPECT_EQ(Status(5), "1;0");

  // A second wake finds the rows and makes no more.
  Start();
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM my_quest"), 5);
}

TEST_F(QuestDataTest, OnlyCountingTypesAdvanceAndEveryQuestOfTheTypeMoves) {
  // Quest 6 is of type 101, so the loop does report to a loaded quest, whose counter must stay
  // put.
  for (int type : {101, 102, 104, 108, 0}) QuestData::CheckQuestCompletion(type, 5, "");
  EXPECT_EQ(run_.QueryInt("SELECT SUM(quest_current_step) FROM my_quest"), 2);  // quest 5's own

  QuestData::CheckQuestCompletion(105, 1, "");
  EXPECT_EQ(Quest(2).myQuest.quest_current_step, 1);
  EXPECT_EQ(Quest(3).myQuest.quest_current_step, 1);
  EXPECT_EQ(Status(2), "1;0;0;0");
  EXPECT_EQ(Status(3), "0");

  QuestData::CheckQuestCompletion(103, 4, "");
  QuestData::CheckQuestCompletion(103, 3, "");
  // 4 + 3 = 7 passes the first target, 5, but not the second, 10: index 1 is the step in progress
  // and index 0 the one to claim.
  QuestData& brawl = Quest(1);
  EXPECT_EQ(brawl.myQuest.quest_current_step, 7);
  EXPECT_EQ(brawl.currentStatus, (std::vector<int>{1, 0}));
  EXPECT_EQ(brawl.currentIndex, 1);
  EXPECT_EQ(brawl.GetCurrentClaimIndex(), 0);

  // Counters only grow: a negative report is refused.
  QuestData::CheckQuestCompletion(103, -50, "");
  EXPECT_EQ(run_.QueryInt("SELECT quest_current_step FROM my_quest WHERE quest_id = 1"), 7);

  // One report can reach several steps.
  QuestData::CheckQuestCompletion(105, 11, "");
  EXPECT_EQ(Status(2), "1;1;1;1");
  EXPECT_EQ(Quest(2).currentIndex, -1);
}

TEST_F(QuestDataTest, ClaimPaysExactlyOneStepOnceWithItsReward) {
  // 12 reaches both targets, 5 and 10, so two claims pay 100 and 200 on top of the starting 1000
  // coins and a third finds nothing.
  QuestData::CheckQuestCompletion(103, 12, "");
  QuestData& brawl = Quest(1);
  EXPECT_EQ(brawl.ClaimStepReward(), 100);
  EXPECT_EQ(Status(1), "2;1");
  EXPECT_EQ(brawl.ClaimStepReward(), 200);
  EXPECT_EQ(Status(1), "2;2");
  EXPECT_EQ(brawl.ClaimStepReward(), 0);
  EXPECT_EQ(Coins(), 1300);
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), 1300);
  // The counter keeps growing after the last step.
  QuestData::CheckQuestCompletion(103, 1, "");
  EXPECT_EQ(brawl.myQuest.quest_current_step, 13);
  EXPECT_EQ(Status(1), "2;2");
}

TEST_F(QuestDataTest, StatusTextFollowsTheStepCountAtTheNextLoad) {
  SQLite::Database db(run_.playerFile().string(), SQLite::OPEN_READWRITE);
  db.exec("UPDATE my_quest SET quest_status = '2;2;2;2;2' WHERE quest_id = 1");
  db.exec("UPDATE my_quest SET quest_status = '2' WHERE quest_id = 2");
  Start();
  // Quest 1 has two steps, so five stored numbers are cut to two; quest 2 has four, so its single
  // 2 is kept and padded with zeros.
  EXPECT_EQ(Status(1), "2;2");
  EXPECT_EQ(Status(2), "2;0;0;0");
  EXPECT_EQ(Quest(2).currentIndex, 1);
}

TEST_F(QuestDataTest, KilledMidClaimLeavesNeitherStatusNorCoins) {
  QuestData::CheckQuestCompletion(103, 5, "");
  // SIGKILL ends a process with no destructors or rollback code, so the claim runs in a child and
  // the parent lives on to inspect the file.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Set after the fork, the hook exists in the child's memory alone, and the parent's later
    // claim runs without it.
    engine::Process::Current().Get<QuestData::Hooks>().onClaimStep = [](const std::string&) {
      std::raise(SIGKILL);
    };
    Quest(1).ClaimStepReward();
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that got through the claim would exit normally and fail here, so the checks below do
  // follow an interrupted claim.
  ASSERT_TRUE(WIFSIGNALED(status));

  Start();
  EXPECT_EQ(Status(1), "1;0");
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Quest(1).ClaimStepReward(), 100);
  Start();
  EXPECT_EQ(Status(1), "2;0");
  EXPECT_EQ(Coins(), 1100);
}

}  // namespace
