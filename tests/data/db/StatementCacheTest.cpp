// Kept statements: the same query on an adopted connection reuses its statement and reads the
// rows as they are now; a query run inside another of the same SQL gets one of its own; a kept
// statement never holds the file for a writer on another connection; and a forgotten connection
// closes cleanly.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/core/Process.h"
#include "src/data/db/StatementCache.h"
#include "src/data/db/Table.h"
#include "support/TempDir.h"

namespace {

struct birds {
  int birdid = 0;
  int wings = 0;
  static constexpr const char* kTable = "birds";
  static constexpr auto Columns() {
    return std::make_tuple(db::Col("birdid", &birds::birdid), db::Col("wings", &birds::wings));
  }
};

class StatementCacheTest : public ::testing::Test {
 protected:
  StatementCacheTest() {
    engine::ProcessOptions options;
    options.dataDir = dir_ / "data";
    options.seed = 1;
    engine::Process::Start(options);
    file_ = (dir_ / "birds.sqlite").string();
    db_ = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db_->exec(
        "CREATE TABLE birds (birdid INTEGER PRIMARY KEY, wings INTEGER);"
        "INSERT INTO birds (wings) VALUES (2), (4);");
    db::StatementCache::Adopt(*db_);
  }
  ~StatementCacheTest() override {
    db::StatementCache::Forget(*db_);
    db_.reset();
    engine::Process::End();
  }
  testsupport::TempDir dir_{"deepfin-statements"};
  std::string file_;
  std::unique_ptr<SQLite::Database> db_;
};

TEST_F(StatementCacheTest, ReusedQueriesSeeNewRowsAndNestedOnesGetTheirOwn) {
  const auto kept = db::StatementCache::Prepare(*db_, "SELECT 1");
  const SQLite::Statement* first = &*kept;
  {
    auto again = db::StatementCache::Prepare(*db_, "SELECT 1");
    EXPECT_NE(&*again, first);
  }

  EXPECT_EQ(db::Select<birds>().Where(&birds::wings, 2).Run(*db_).size(), 1u);
  birds b;
  b.wings = 2;
  db::Table<birds>::Insert(*db_, b);
  db::Table<birds>::Insert(*db_, b);
  // The same query with the same bound value reads the rows written since.
  EXPECT_EQ(db::Select<birds>().Where(&birds::wings, 2).Run(*db_).size(), 3u);
  EXPECT_EQ(db::Select<birds>().Where(&birds::wings, 4).Run(*db_).size(), 1u);

  // The same scan inside itself: every outer row sees the whole table.
  int inner = 0, outer = 0;
  db::Select<birds>().ForEach(*db_, [&](const birds&) {
    ++outer;
    inner += static_cast<int>(db::Select<birds>().Run(*db_).size());
  });
  EXPECT_EQ(outer, 4);
  EXPECT_EQ(inner, 16);
}

TEST_F(StatementCacheTest, KeptStatementsHoldNoLockAndLetTheConnectionClose) {
  EXPECT_EQ(db::Select<birds>().Run(*db_).size(), 2u);
  // A writer on another connection is not kept out by the finished, kept read.
  SQLite::Database other(file_, SQLite::OPEN_READWRITE);
  EXPECT_NO_THROW(other.exec("INSERT INTO birds (wings) VALUES (6)"));
  EXPECT_EQ(db::Select<birds>().Run(*db_).size(), 3u);

  db::StatementCache::Forget(*db_);
  db_.reset();  // closes: no statement of it is left
  db_ = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE);
  db::StatementCache::Adopt(*db_);
  EXPECT_EQ(db::Select<birds>().Run(*db_).size(), 3u);
}

}  // namespace
