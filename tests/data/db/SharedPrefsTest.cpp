// The preference file shares the player connection: preference writes made inside a transaction
// are kept or dropped with it, a preference file failing during play is a storage fault (named as
// the file really locked), and after a fault nothing more is begun, committed or written.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/StopRequest.h"
#include "engine/prefs/PrefStore.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/db/StorageFaults.h"
#include "src/data/db/Table.h"
#include "src/data/db/Transaction.h"
#include "src/data/resources/DBResourceInfo.h"
#include "src/data/resources/resources.h"
#include "support/LockHolder.h"
#include "support/LogCapture.h"
#include "tests/data/support/DataFixture.h"

namespace {

using engine::PlayerPrefs;

int Markers() {
  return DatabaseManager::Player().execAndGet("SELECT COUNT(*) FROM marker").getInt();
}

void AddMarker() {
  DatabaseManager::Player().exec("INSERT INTO marker (name) VALUES ('step')");
}

int Coins() {
  return DatabaseManager::Player()
      .execAndGet("SELECT amount FROM resources WHERE resid = 1")
      .getInt();
}

class SharedPrefsTest : public ::testing::Test {
 protected:
  SharedPrefsTest() {
    folders.Start();
    DatabaseManager::sharedManager(false);
  }
  ~SharedPrefsTest() override { folders.End(); }
  datatest::DataFolders folders;
};

TEST_F(SharedPrefsTest, PreferenceWritesCommitAndRollBackWithTheRows) {
  EXPECT_TRUE(engine::Process::Current().prefs().SharesConnection(DatabaseManager::Player()));
  PlayerPrefs::SetInt("mark", 1);
  const int rows = Markers();
  {
    db::Transaction tx(DatabaseManager::Player());
    PlayerPrefs::SetInt("mark", 2);
    PlayerPrefs::SetString("other", "x");
    AddMarker();
    EXPECT_EQ(PlayerPrefs::GetInt("mark"), 2);
  }  // dropped
  EXPECT_EQ(PlayerPrefs::GetInt("mark"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("other"));
  EXPECT_EQ(Markers(), rows);
  {
    db::Transaction outer(DatabaseManager::Player());
    PlayerPrefs::SetInt("mark", 3);
    AddMarker();
    {
      db::Transaction inner(DatabaseManager::Player());
      PlayerPrefs::DeleteKey("mark");
      AddMarker();
    }  // the inner step only is dropped
    EXPECT_EQ(PlayerPrefs::GetInt("mark"), 3);
    outer.Commit();
  }
  folders.Start();  // the next run reads what reached the files
  DatabaseManager::sharedManager(false);
  EXPECT_EQ(PlayerPrefs::GetInt("mark"), 3);
  EXPECT_EQ(Markers(), rows + 1);
}

TEST_F(SharedPrefsTest, AFullDiskInsideANestedStepSaysOnlyWhatHappened) {
  testsupport::LogCapture log;
  auto& player = DatabaseManager::Player();
  {
    db::Transaction outer(player);
    AddMarker();
    try {
      db::Transaction inner(player);
      // No room for one more page: SQLite rolls the whole transaction back by itself.
      player.exec("PRAGMA max_page_count = " +
                  std::to_string(player.execAndGet("PRAGMA page_count").getInt()));
      SQLite::Statement big(player, "INSERT INTO marker (name) VALUES (?)");
      big.bind(1, std::string(64 * 1024, 'x'));
      big.exec();
      inner.Commit();
      ADD_FAILURE() << "the insert should not fit";
    } catch (const SQLite::Exception& e) {
      EXPECT_EQ(e.getErrorCode() & 0xFF, SQLITE_FULL) << e.what();
    }
    EXPECT_THROW(outer.Commit(), SQLite::Exception);
  }
  EXPECT_EQ(log.Count("no such savepoint"), 0);
  EXPECT_EQ(log.Count("rollback failed"), 0);
}

TEST_F(SharedPrefsTest, ALockedPreferenceFileDuringPlayStopsTheRunAndKeepsNothingMore) {
  PlayerPrefs::SetInt("KeyCount", 3);
  const auto prefsFile = engine::Process::Current().prefs().file();
  {
    testsupport::LockHolder other(prefsFile.string());
    ASSERT_TRUE(other.holding());
    PlayerPrefs::SetInt("KeyCount", 2);  // waits for the lock, then gives up
  }
  EXPECT_EQ(PlayerPrefs::GetInt("KeyCount"), 3) << "a write the file did not take is not shown";
  EXPECT_TRUE(db::StorageFaults::Current().raised());
  const auto& stop = engine::Process::Current().Get<engine::StopRequest>();
  EXPECT_EQ(stop.exitCode(), 2);
  EXPECT_NE(stop.message().find(prefsFile.string()), std::string::npos) << stop.message();
  EXPECT_NE(stop.message().find("close the other program"), std::string::npos) << stop.message();
  // After the fault: no transaction is begun or committed, no preference written.
  EXPECT_THROW(db::Transaction(DatabaseManager::Player()), SQLite::Exception);
  PlayerPrefs::SetInt("KeyCount", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("KeyCount"), 3);
  folders.Start();
  EXPECT_EQ(PlayerPrefs::GetInt("KeyCount"), 3);
}

TEST_F(SharedPrefsTest, AfterAFaultNoWriteOutsideATransactionIsKept) {
  const int coins = Coins();
  const int rows = Markers();
  db::StorageFaults::Current().Report("the test's storage fault");
  auto& player = DatabaseManager::Player();
  DBResourceInfo wallet;
  wallet.resid = 1;
  wallet.amount = coins + 500;
  // A model's own write, the table operations and a statement of its own, none in a transaction.
  EXPECT_THROW(wallet.UpdateDatabase(), SQLite::Exception);
  EXPECT_THROW(wallet.InsertIntoDatabase(), SQLite::Exception);
  EXPECT_THROW(DBResourceInfo::DeleteDatabase(2), SQLite::Exception);
  EXPECT_THROW(db::Table<resources>::DeleteAll(player), SQLite::Exception);
  EXPECT_THROW(AddMarker(), SQLite::Exception);
  EXPECT_EQ(Coins(), coins);
  folders.Start();  // the next run reads what reached the file
  DatabaseManager::sharedManager(false);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Markers(), rows);
  EXPECT_EQ(DatabaseManager::Player().execAndGet("SELECT COUNT(*) FROM resources").getInt(), 4);
}

// Another program holding a file during play: a player step locks the attached preference file
// too, so its lock may be either file's. The line names the one really held.
TEST_F(SharedPrefsTest, ALockMetByAPlayerStepNamesTheFileReallyHeld) {
  struct Case {
    bool player;  // which files the other program holds
    bool prefs;
    const char* begin = "BEGIN EXCLUSIVE";  // how it holds them
  };
  const Case cases[] = {{false, true},
                        {false, true, "BEGIN IMMEDIATE"},  // a write transaction: reads still go
                        {true, false},
                        {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player) + std::to_string(c.prefs) + " " + c.begin);
    folders.Start();
    DatabaseManager::sharedManager(false);
    const std::string playerFile = db::StorageFaults::PlayerFile();
    const std::string prefsFile = engine::Process::Current().prefs().file().string();
    std::vector<std::unique_ptr<testsupport::LockHolder>> others;
    if (c.player) others.push_back(std::make_unique<testsupport::LockHolder>(playerFile, c.begin));
    if (c.prefs) others.push_back(std::make_unique<testsupport::LockHolder>(prefsFile, c.begin));
    for (const auto& other : others) ASSERT_TRUE(other->holding());
    const bool paid = db::PlayerStep::Run("the key was not saved in", [] {
      AddMarker();
      return true;
    });
    others.clear();
    EXPECT_FALSE(paid);
    const auto& stop = engine::Process::Current().Get<engine::StopRequest>();
    ASSERT_TRUE(stop.requested());
    const std::string& line = stop.message();
    EXPECT_EQ(line.find(playerFile) != std::string::npos, c.player) << line;
    EXPECT_EQ(line.find(prefsFile) != std::string::npos, c.prefs) << line;
    EXPECT_NE(line.find("close the other program"), std::string::npos) << line;
  }
}

}  // namespace
