/*
 * Checks how user and screen rows are stored, how the experience fields are derived from the
 * levels table, and what a level change pays. Most tests store a user through NewUser, act on the
 * model read back, and compare it with the wallet and with raw SQL reads of the player file. A
 * level change touches the user row and the food in the wallet, so both have to change together or
 * not at all.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "data/support/DataFixture.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/resources/WalletHooks.h"
#include "src/data/users/DBScreenInfo.h"
#include "src/data/users/DBUserInfo.h"

namespace {

// The fixture's player file has levels 1 (threshold 0), 2 (48, bonus 10 coins 1 buck) and 3 (120,
// bonus 50 coins 5 bucks), and 500 food in the wallet.
constexpr int kTopThreshold = 120;

class DBUserInfoTest : public ::testing::Test {
 protected:
  // The run has to be started first, as the database manager and the wallet hook are set up for
  // it. The hook captures this fixture; the destructor ends the run while the counter it writes to
  // still exists.
  DBUserInfoTest() {
    folders.Start("1.2");
    DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
    WalletHooks::Current().refreshLevelScoreBar = [this] { ++scoreBarRefreshes; };
  }
  ~DBUserInfoTest() override { folders.End(); }

  // The default user of a first start, stored and read back.
  std::shared_ptr<DBUserInfo> NewUser(int level, int experience) {
    // The 1800 coins and 24 bucks are the base of the sums checked later. Reading the row back
    // gives a model with its uid and experience fields filled, which the inserted one lacks.
    auto fresh = DBUserInfo::Create();
    fresh->UDID = "deviceUDID";
    fresh->coins = 1800;
    fresh->bucks = 24;
    fresh->experience = experience;
    fresh->active_screenid = 1;
    fresh->level = level;
    const int uid = fresh->InsertIntoDatabase();
    EXPECT_EQ(fresh->uid, 0) << "the insert leaves the model's uid to the caller";
    EXPECT_GT(uid, 0);
    return DBUserInfo::Create(uid);
  }

  // Reads the first column of the first row, with -1 for no row. Queries on users have no WHERE,
  // so run them while the table holds a single user.
  static int Stored(const char* sql) {
    SQLite::Statement s(DatabaseManager::Player(), sql);
    return s.executeStep() ? s.getColumn(0).getInt() : -1;
  }
  static int StoredFood() { return Stored("SELECT amount FROM resources WHERE resid = 2"); }

  datatest::DataFolders folders;
  int scoreBarRefreshes = 0;
};

TEST_F(DBUserInfoTest, ByKeyReadFillsTheRowAndTheExperienceFields) {
  auto user = NewUser(1, 30);
  EXPECT_EQ(user->UDID, "deviceUDID");
  EXPECT_EQ(user->coins, 1800);
  EXPECT_EQ(user->exp_current, 30);  // at level 1 the whole experience
  EXPECT_EQ(user->exp_remain, 47);   // level 2's threshold 48 - 1

  // An unknown key gives a blank model, not a null pointer, so callers must look at uid to see
  // whether a row was found.
  auto missing = DBUserInfo::Create(999);
  EXPECT_EQ(missing->uid, 0);
  EXPECT_EQ(missing->level, 0);
  EXPECT_FALSE(missing->UDID.has_value());
}

TEST_F(DBUserInfoTest, ExperienceFieldsFollowTheLevelsRows) {
  struct Case {
    int level, experience, exp_current, exp_remain;
  };
  // exp_current subtracts the level number, exp_remain the next threshold minus the level number;
  // at the top level no row is next, so exp_remain keeps what it held (0 for a fresh read).
  for (const Case c : {Case{1, 0, 0, 47}, Case{2, 60, 58, 118}, Case{3, 200, 197, 0}}) {
    auto user = NewUser(c.level, c.experience);
    EXPECT_EQ(user->exp_current, c.exp_current) << "level " << c.level;
    EXPECT_EQ(user->exp_remain, c.exp_remain) << "level " << c.level;
  }
  // An update recomputes them.
  auto user = NewUser(1, 0);
  user->level = 2;
  user->experience = 50;
  user->UpdateDatabase(false);
  EXPECT_EQ(user->exp_current, 48);
  EXPECT_EQ(user->exp_remain, 118);
}

TEST_F(DBUserInfoTest, StoredValuesPastTheIntRangeReadAsItsEnds) {
  auto user = NewUser(1, 0);
  // Written with raw SQL because the model's int fields cannot hold three billion, while an SQLite
  // integer can. Plain truncation to 32 bits would turn 3000000000 into -1294967296; the read must
  // stop at the limit instead.
  SQLite::Statement set(DatabaseManager::Player(),
                        "UPDATE users SET experience = ?, coins = ? WHERE uid = ?");
  set.bind(1, static_cast<int64_t>(3'000'000'000LL));
  set.bind(2, static_cast<int64_t>(-3'000'000'000LL));
  set.bind(3, user->uid);
  set.exec();
  const auto back = DBUserInfo::Create(user->uid);
  EXPECT_EQ(back->experience, std::numeric_limits<int>::max());
  EXPECT_EQ(back->exp_current, std::numeric_limits<int>::max());
  EXPECT_EQ(back->coins, std::numeric_limits<int>::min());
}

TEST_F(DBUserInfoTest, LevelThreeBelowTheTopThresholdGivesFoodOnly) {
  auto user = NewUser(2, kTopThreshold - 1);
  auto& wallet = ResourcesData::sharedManager();
  user->UpdateLevel(3, true);
  EXPECT_EQ(user->level, 3);
  // Reaching level 3 adds 110 food to the 500. The 119 experience is one short of the top
  // threshold, so coins and bucks stay as they were.
  EXPECT_EQ(wallet.AmountOfResources(2), 610);
  EXPECT_EQ(StoredFood(), 610);
  EXPECT_EQ(user->coins, 1800);
  EXPECT_EQ(user->bucks, 24);
  EXPECT_EQ(scoreBarRefreshes, 2);  // the wallet's refresh and the user row's
  EXPECT_EQ(DBUserInfo::Create(user->uid)->level, 3);
}

TEST_F(DBUserInfoTest, ReachingTheTopThresholdPaysTheTopRowsBonus) {
  auto user = NewUser(1, kTopThreshold);
  // The bonus depends on experience, not on a levels row for the new level: there is no row 5, yet
  // 120 experience pays row 3's 50 coins and 5 bucks. Passing false keeps the score bar from being
  // refreshed.
  user->UpdateLevel(5, false);
  EXPECT_EQ(user->level, 5);
  EXPECT_EQ(user->coins, 1850);
  EXPECT_EQ(user->bucks, 29);
  EXPECT_EQ(scoreBarRefreshes, 0);
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(2), 500);  // not level 3
  EXPECT_EQ(Stored("SELECT coins FROM users"), 1850);
  EXPECT_EQ(Stored("SELECT bucks FROM users"), 29);

  // Only the top row counts: experience that reaches level 2's row alone pays nothing.
  auto low = NewUser(1, 48);
  low->UpdateLevel(2, false);
  EXPECT_EQ(low->coins, 1800);
  EXPECT_EQ(low->bucks, 24);
}

TEST_F(DBUserInfoTest, ALevelPaysItsRewardsOnlyWhenItIsFirstReached) {
  auto user = NewUser(2, kTopThreshold);
  auto& wallet = ResourcesData::sharedManager();
  user->UpdateLevel(3, false);
  user->UpdateLevel(3, false);  // a repeated claim of the same level
  EXPECT_EQ(wallet.AmountOfResources(2), 610);
  EXPECT_EQ(user->coins, 1850);
  EXPECT_EQ(user->bucks, 29);

  user->UpdateLevel(2, false);  // a lower level is stored and pays nothing
  EXPECT_EQ(user->level, 2);
  EXPECT_EQ(user->coins, 1850);

  // Experience is still 120, so the bonus is paid once more, 1850 + 50 = 1900. Food stays at 610
  // because that reward belongs to level 3.
  user->UpdateLevel(4, false);  // the next new level pays again
  EXPECT_EQ(user->level, 4);
  EXPECT_EQ(user->coins, 1900);
  EXPECT_EQ(StoredFood(), 610);
  EXPECT_EQ(Stored("SELECT coins FROM users"), 1900);
}

TEST_F(DBUserInfoTest, AFailedLevelChangeGrantsNothing) {
  auto user = NewUser(2, kTopThreshold);
  auto& wallet = ResourcesData::sharedManager();
  EXPECT_EQ(wallet.AmountOfResources(2), 500);
  // The trigger makes each update of users fail, so the level change breaks at the user row. The
  // food reward must then be absent from the wallet in memory as well as from the file, and the
  // model must keep its old level and coins.
  DatabaseManager::Player().exec(
      "CREATE TRIGGER refuse_users BEFORE UPDATE ON users BEGIN SELECT RAISE(ABORT, 'disk'); END");
  EXPECT_THROW(user->UpdateLevel(3, false), std::exception);
  EXPECT_EQ(user->level, 2);
  EXPECT_EQ(user->coins, 1800);
  EXPECT_EQ(wallet.AmountOfResources(2), 500);
  EXPECT_EQ(StoredFood(), 500);
  EXPECT_EQ(Stored("SELECT level FROM users"), 2);
}

TEST_F(DBUserInfoTest, ScreenRowsRoundTripUnderTheModelsNames) {
  // The fixture's design tables do not include screens, so the test creates it. Its columns name
  // and decorid differ from the model's screen_name and back_decorid.
  DatabaseManager::Player().exec(
      "CREATE TABLE screens (screenid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, decorid "
      "INTEGER, last_fed INTEGER, last_cleaned INTEGER, last_tapped INTEGER, last_loved INTEGER)");
  auto fresh = DBScreenInfo::Create();
  EXPECT_EQ(fresh->screenid, 0);
  EXPECT_FALSE(fresh->screen_name.has_value());

  fresh->screen_name = "Home Reef";
  fresh->back_decorid = 4;
  fresh->last_loved = 99;
  const int key = fresh->InsertIntoDatabase();
  EXPECT_EQ(fresh->screenid, 0);
  // Reading the column directly shows that back_decorid lands in decorid; a round trip through the
  // model alone could not prove that.
  EXPECT_EQ(Stored("SELECT decorid FROM screens"), 4);

  auto read = DBScreenInfo::Create(key);
  EXPECT_EQ(read->screenid, key);
  EXPECT_EQ(read->screen_name, "Home Reef");
  EXPECT_EQ(read->last_loved, 99);
  read->back_decorid = 5;
  read->UpdateDatabase();
  EXPECT_EQ(DBScreenInfo::Create(key)->back_decorid, 5);

  DBScreenInfo::DeleteDatabase(key);
  auto gone = DBScreenInfo::Create(key);
  EXPECT_EQ(gone->screenid, 0);
  EXPECT_FALSE(gone->screen_name.has_value());
}

}  // namespace
