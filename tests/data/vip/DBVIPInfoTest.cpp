/*
 * Checks how VIP levels are read from two SQLite files: the cached list and the lookups by id use
 * the game data, while the by-key read uses the player file. Start fills the packaged files,
 * begins a run on copies of them and then sets up DatabaseManager, so it has to come before the
 * reads. The last test needs no database and only turns bonus texts into numbers.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "data/support/DataFixture.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/vip/DBVIPInfo.h"

namespace {

// Reads the schema from the source tree at run time. A file that cannot be opened gives an empty
// string, and the tests' inserts then fail for want of the table.
std::string SharedSchema() {
  std::ifstream in(std::string(DEEPFIN_SOURCE_DIR) + "/assets/db/common/schema-shared.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Tests append their row tuples to this. The column c1 is what the model hands out as
// dcnatk_bonus.
constexpr const char* kInsert =
    "INSERT INTO vip_info (vip_id, vip_name, vip_reach_points, c1) VALUES ";

class DBVIPInfoTest : public ::testing::Test {
 protected:
  // Adds the shared tables to the packaged files, runs `gameData` and `player` on them, then
  // starts a run on copies of them.
  void Start(const std::string& gameData, const std::string& player = "") {
    const std::string schema = SharedSchema();
    // Both files get the same tables, so a read from the wrong file shows up as wrong rows rather
    // than as an error.
    for (const auto& [file, sql] :
         {std::pair{"scores-A.sqlite", gameData}, std::pair{"scores.sqlite", player}}) {
      // The connection closes at the end of each pass, before the run copies the files.
      SQLite::Database packaged((folders.assets() / file).string(), SQLite::OPEN_READWRITE);
      packaged.exec(schema);
      if (!sql.empty()) packaged.exec(sql);
    }
    folders.Start("1.2");
    DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
  }
  ~DBVIPInfoTest() override { folders.End(); }

  datatest::DataFolders folders;
};

TEST_F(DBVIPInfoTest, TheCacheIsTheWholeTableInStorageOrderAndShared) {
  Start(std::string(kInsert) + "(1, 'VIP 2', 300, '5,5'), (2, 'VIP 3', 1000, '10,10'), " +
        "(3, 'VIP 4', 2500, '15,15')");
  auto& list = DBVIPInfo::GetAllVIPInfo();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->vip_reach_points, 300);
  EXPECT_EQ(list[2]->vip_id, 3);
  EXPECT_EQ(list[1]->dcnatk_bonus, "10,10");
  // Equal addresses show that callers share one list instead of getting copies.
  EXPECT_EQ(&DBVIPInfo::GetAllVIPInfo(), &list);

  // Lookups hand out the cached object; a change to it is what later readers see.
  auto level2 = DBVIPInfo::GetVIPInfo(2);
  EXPECT_EQ(level2, list[1]);
  level2->vip_reach_points = 1001;
  EXPECT_EQ(DBVIPInfo::GetVIPInfo(2)->vip_reach_points, 1001);

  // An id the table lacks: a fresh empty model, not cached.
  auto missing = DBVIPInfo::GetVIPInfo(42);
  EXPECT_EQ(missing->vip_id, 0);
  EXPECT_EQ(missing->vip_reach_points, 0);
  EXPECT_FALSE(missing->vip_name.has_value());
  // The first model is still held here, so a new one cannot reuse its address and the pointers
  // must differ.
  EXPECT_NE(DBVIPInfo::GetVIPInfo(42), missing);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(DBVIPInfoTest, AnEmptyTableIsReadAgainUntilItHasRows) {
  Start("");
  EXPECT_TRUE(DBVIPInfo::GetAllVIPInfo().empty());
  // The row goes in through the open connection after an empty read. An empty result that counted
  // as loaded would hide it.
  DatabaseManager::GameData().exec(std::string(kInsert) + "(1, 'VIP 2', 300, '5,5')");
  EXPECT_EQ(DBVIPInfo::GetAllVIPInfo().size(), 1u);
}

TEST_F(DBVIPInfoTest, AMissingTableReadsAsEmpty) {
  folders.Start("1.2");  // the fixture's game data has no vip_info table
  DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
  EXPECT_TRUE(DBVIPInfo::GetAllVIPInfo().empty());
  EXPECT_EQ(DBVIPInfo::GetVIPInfo(1)->vip_id, 0);
}

TEST_F(DBVIPInfoTest, TheByKeyReadUsesThePlayerFilesCopy) {
  Start(std::string(kInsert) + "(1, 'game data', 300, '5,5')",
        std::string(kInsert) + "(1, 'player copy', 301, '6,6')");
  // Id 1 exists in both files with different values, so 301 or 300 tells which file answered.
  auto model = DBVIPInfo::Create(1);
  EXPECT_EQ(model->vip_name, "player copy");
  EXPECT_EQ(model->vip_reach_points, 301);
  EXPECT_EQ(DBVIPInfo::Create(9)->vip_reach_points, 0);
  EXPECT_EQ(DBVIPInfo::GetVIPInfo(1)->vip_name, "game data");
}

TEST(DBVIPInfoBonusTest, TheBonusIsTwoPercentagesOrNothing) {
  struct Case {
    std::optional<std::string> text;
    bool present;
    double sniper, brawl;
  };
  // Exactly two numbers are accepted, with a blank allowed after the comma. "0,0" counts as
  // present although both values are zero, so a caller must look at present and not at the
  // amounts.
  const Case cases[] = {
      {"5,10", true, 5, 10}, {"7.5, 12", true, 7.5, 12}, {"0,0", true, 0, 0},
      {"15", false, 0, 0},   {"", false, 0, 0},          {std::nullopt, false, 0, 0},
      {"5,x", false, 0, 0},  {"1,2,3", false, 0, 0},     {",5", false, 0, 0},
  };
  for (const auto& c : cases) {
    DBVIPInfo info;
    info.dcnatk_bonus = c.text;
    const auto bonus = info.GetCoinBonus();
    const std::string label = c.text.value_or("<absent>");
    EXPECT_EQ(bonus.present, c.present) << label;
    EXPECT_DOUBLE_EQ(bonus.sniper, c.sniper) << label;
    EXPECT_DOUBLE_EQ(bonus.brawl, c.brawl) << label;
  }
}

}  // namespace
