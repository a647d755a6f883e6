#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "data/support/DataFixture.h"
#include "engine/host/StopRequest.h"
#include "engine/prefs/PrefStore.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/StorageFaults.h"
#include "src/data/vip/VipPointsRecord.h"

namespace {

namespace fs = std::filesystem;

std::string Marker(SQLite::Database& db) {
  SQLite::Statement s(db, "SELECT name FROM marker ORDER BY markerid DESC LIMIT 1");
  return s.executeStep() ? s.getColumn(0).getString() : std::string();
}

std::string MarkerOnDisk(const fs::path& file) {
  SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
  return Marker(db);
}

void Touch(const fs::path& file, const std::string& name) {
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement s(db, "INSERT INTO marker (name) VALUES (?)");
  s.bind(1, name);
  s.exec();
}

// One start of the home scene: the version check, then the first database access.
DatabaseManager& HomeStart() {
  return DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
}

class DatabaseFilesTest : public ::testing::Test {
 protected:
  ~DatabaseFilesTest() override { folders.End(); }
  datatest::DataFolders folders;
};

TEST_F(DatabaseFilesTest, CopyRulesAcrossRuns) {
  // First run: no files, no stored version: variant A (no bucket yet) and the player file are
  // copied.
  folders.Start("1.2");
  auto& first = HomeStart();
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DBversion"), 1.2f);
  EXPECT_EQ(Marker(first.databaseBinary()), "A-package");
  EXPECT_EQ(Marker(first.databaseDocument()), "player-package");
  EXPECT_TRUE(fs::exists(folders.data() / "scores-A.sqlite"));
  EXPECT_FALSE(fs::exists(folders.data() / "scores-B.sqlite"));
  EXPECT_EQ(first.dataServiceLocal->filepath, (folders.data() / "scores-A.sqlite").string());
  // sharedManager(true) once the manager exists changes nothing.
  EXPECT_EQ(&DatabaseManager::sharedManager(true), &first);
  folders.End();

  // Player progress and a local change of the game data.
  Touch(folders.data() / "scores.sqlite", "player-progress");
  Touch(folders.data() / "scores-A.sqlite", "A-local");

  // Same version: nothing is copied.
  folders.Start("1.2");
  HomeStart();
  folders.End();
  EXPECT_EQ(MarkerOnDisk(folders.data() / "scores-A.sqlite"), "A-local");
  EXPECT_EQ(MarkerOnDisk(folders.data() / "scores.sqlite"), "player-progress");

  // Newer version: only the game-data file is replaced; the player file never is.
  folders.Start("1.3");
  auto& third = HomeStart();
  EXPECT_EQ(Marker(third.databaseBinary()), "A-package");
  EXPECT_EQ(Marker(third.databaseDocument()), "player-progress");
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DBversion"), 1.3f);
  folders.End();
  EXPECT_FALSE(fs::exists(folders.data() / "scores-A.sqlite.copying"));
}

TEST_F(DatabaseFilesTest, VersionsCompareAsOneDecimalNumber) {
  folders.Start("1.9");
  HomeStart();
  folders.End();
  Touch(folders.data() / "scores-A.sqlite", "A-local");
  folders.Start("1.10");  // 1.10 < 1.9 as numbers: no copy
  EXPECT_FALSE(DatabaseManager::CanReplaceDBFile());
  folders.Start("1.2.3");  // not one decimal number: no copy, with a log line
  EXPECT_FALSE(DatabaseManager::CanReplaceDBFile());
  folders.End();
  EXPECT_EQ(MarkerOnDisk(folders.data() / "scores-A.sqlite"), "A-local");
}

TEST_F(DatabaseFilesTest, BucketChoosesVariantAndALaterBucketTakesEffectNextStart) {
  struct Case {
    int domainId;
    const char* marker;
  };
  for (const Case c :
       {Case{0, "A-package"}, Case{3, "A-package"}, Case{2, "B-package"}, Case{4, "B-package"}}) {
    folders.Start("1.2");
    engine::PlayerPrefs::SetInt("DomainId", c.domainId);
    EXPECT_EQ(Marker(DatabaseManager::sharedManager(false).databaseBinary()), c.marker)
        << c.domainId;
  }
  folders.End();
  EXPECT_TRUE(fs::exists(folders.data() / "scores-A.sqlite"));  // kept, not opened
  EXPECT_TRUE(fs::exists(folders.data() / "scores-B.sqlite"));
}

int Tables(SQLite::Database& db, const std::string& name) {
  SQLite::Statement s(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
  s.bind(1, name);
  s.executeStep();
  return s.getColumn(0).getInt();
}

// A player file of an older version lacks tables this version ships: opening it adds them with
// the packaged definition and keeps every row; a read never creates a table.
TEST_F(DatabaseFilesTest, AnOlderPlayerFileGetsTheTablesOfThisVersion) {
  folders.Start("1.2");
  HomeStart();
  folders.End();
  const fs::path player = folders.data() / "scores.sqlite";
  {
    SQLite::Database old(player.string(), SQLite::OPEN_READWRITE);
    old.exec("DROP TABLE vip_points");
    old.exec("INSERT INTO iap_purchases (transaction_id, product_id) VALUES ('t1', 'coins1')");
  }
  Touch(player, "player-progress");

  folders.Start("1.2");
  auto& manager = HomeStart();
  auto& file = manager.databaseDocument();
  EXPECT_EQ(Tables(file, "vip_points"), 1);
  EXPECT_EQ(Marker(file), "player-progress");
  {
    SQLite::Statement kept(file, "SELECT COUNT(*) FROM iap_purchases");
    ASSERT_TRUE(kept.executeStep());
    EXPECT_EQ(kept.getColumn(0).getInt(), 1);
  }
  VipPointsRecord::Add(40);
  EXPECT_EQ(VipPointsRecord::Total(), 40);

  // A read of a table that is not there answers nothing and creates nothing.
  file.exec("DROP TABLE vip_points");
  EXPECT_FALSE(VipPointsRecord::Total().has_value());
  EXPECT_EQ(Tables(file, "vip_points"), 0);
  folders.End();
}

TEST_F(DatabaseFilesTest, DamagedPackageKeepsTheFileOnDiskAndRetriesNextStart) {
  folders.Start("1.2");
  HomeStart();
  folders.End();
  Touch(folders.data() / "scores-A.sqlite", "A-local");
  { std::ofstream(folders.assets() / "scores-A.sqlite", std::ios::trunc) << "not a database"; }

  folders.Start("1.3");
  auto& manager = HomeStart();
  EXPECT_TRUE(manager.dataServiceLocal->CopyFailed());
  EXPECT_EQ(Marker(manager.databaseBinary()), "A-local");
  // The new version was not installed, so the next start tries again.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("DBversion"));
  folders.End();
  EXPECT_FALSE(fs::exists(folders.data() / "scores-A.sqlite.copying"));
}

TEST_F(DatabaseFilesTest, MissingPackageOnFirstRunRunsOnAnEmptyDatabaseWithoutCrashing) {
  fs::remove(folders.assets() / "scores.sqlite");
  folders.Start("1.2");
  auto& manager = HomeStart();
  EXPECT_EQ(manager.dataService->dbPath, ":memory:");
  EXPECT_FALSE(fs::exists(folders.data() / "scores.sqlite"));  // nothing empty left to stick
  folders.End();
}

TEST_F(DatabaseFilesTest, InterruptedCopyLeavesTheOldFile) {
  folders.Start("1.2");
  HomeStart();
  folders.End();
  Touch(folders.data() / "scores-A.sqlite", "A-local");
  // What a crash during a copy leaves: a partial temporary file beside the intact old one.
  { std::ofstream(folders.data() / "scores-A.sqlite.copying") << "SQLite format 3"; }
  folders.Start("1.2");
  EXPECT_EQ(Marker(HomeStart().databaseBinary()), "A-local");
  folders.End();
}

}  // namespace

namespace {

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(DatabaseFilesTest, ADamagedGameDataFileIsCopiedAgainFromThePackage) {
  for (const char* damage : {"", "not a database at all, only some text standing in for one"}) {
    SCOPED_TRACE(damage);
    folders.Start("1.2");
    HomeStart();
    folders.End();
    std::ofstream(folders.data() / "scores-A.sqlite", std::ios::binary | std::ios::trunc) << damage;
    folders.Start("1.2");  // same version: only the damage asks for the copy
    EXPECT_EQ(Marker(HomeStart().databaseBinary()), "A-package");
    EXPECT_FALSE(db::StorageFaults::Current().raised());
    folders.End();
  }
}

TEST_F(DatabaseFilesTest, ADamagedPlayerFileIsKeptAndStopsTheRun) {
  folders.Start("1.2");
  HomeStart();
  folders.End();
  const auto player = folders.data() / "scores.sqlite";
  std::ofstream(player, std::ios::binary | std::ios::trunc) << "garbage in place of the player";
  const std::string before = Bytes(player);
  folders.Start("1.2");
  HomeStart();
  EXPECT_TRUE(db::StorageFaults::Current().raised());
  EXPECT_TRUE(engine::Process::Current().Get<engine::StopRequest>().requested());
  EXPECT_EQ(engine::Process::Current().Get<engine::StopRequest>().exitCode(), 2);
  EXPECT_NE(engine::Process::Current().Get<engine::StopRequest>().message().find(player.string()),
            std::string::npos);
  folders.End();
  EXPECT_EQ(Bytes(player), before);
}

TEST_F(DatabaseFilesTest, ThePlayerFileWaitsForALockHeldByAnotherProcess) {
  folders.Start("1.2");
  HomeStart();
  folders.End();
  const auto player = folders.data() / "scores.sqlite";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SQLite::Database other(player.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    other.exec("INSERT INTO marker (name) VALUES ('other')");
    const char go = 1;
    (void)!write(ready[1], &go, 1);
    usleep(400 * 1000);
    other.exec("COMMIT");
    _exit(0);
  }
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);
  folders.Start("1.2");
  auto& manager = HomeStart();
  SQLite::Statement add(manager.databaseDocument(), "INSERT INTO marker (name) VALUES ('mine')");
  EXPECT_NO_THROW(add.exec());  // waits for the other process instead of failing at once
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(Marker(manager.databaseDocument()), "mine");
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
