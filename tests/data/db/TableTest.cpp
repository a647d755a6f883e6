/*
 * Tests the typed table layer and its transactions against an in-memory SQLite database. The
 * fixture builds a new database with three rows for each test, so keys and counts start from the
 * same state. Record structs map columns to members, and the tests read, write and roll back
 * through them.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "src/data/db/Table.h"
#include "src/data/db/Transaction.h"

namespace {

struct pets {
  int petid = 0;
  int kind = 0;
  db::Text name;
  // Columns() ties each column name to a member. The name is optional text, so a NULL column can
  // be told apart from an empty string.
  double weight = 0;
  static constexpr const char* kTable = "pets";
  static constexpr auto Columns() {
    return std::make_tuple(db::Col("petid", &pets::petid), db::Col("kind", &pets::kind),
                           db::Col("name", &pets::name), db::Col("weight", &pets::weight));
  }
};

// A record that declares a column the table lacks: it keeps its initial value.
struct pets_extra {
  int petid = 0;
  int missing = 42;
  static constexpr const char* kTable = "pets";
  static constexpr auto Columns() {
    return std::make_tuple(db::Col("petid", &pets_extra::petid),
                           db::Col("missing", &pets_extra::missing));
  }
};

class TableTest : public ::testing::Test {
 protected:
  TableTest() : db_(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // AUTOINCREMENT numbers the rows 1 to 3 in the order listed, and the expectations below rely
    // on those keys.
    db_.exec(
        "CREATE TABLE pets (petid INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER, name TEXT, "
        "weight REAL);"
        "INSERT INTO pets (kind, name, weight) VALUES (2, 'b', 1.5), (1, NULL, 2.5), (2, 'a', "
        "3.5);");
  }
  SQLite::Database db_;
};

TEST_F(TableTest, ScanFilterOrderAndNullText) {
  auto all = db::Table<pets>::All(db_);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_FALSE(all[1].name.has_value());
  EXPECT_EQ(*all[0].name, "b");
  EXPECT_DOUBLE_EQ(all[2].weight, 3.5);

  auto kind2 = db::Select<pets>().Where(&pets::kind, 2).OrderBy(&pets::petid).Run(db_);
  ASSERT_EQ(kind2.size(), 2u);
  EXPECT_EQ(kind2[0].petid, 1);
  EXPECT_EQ(kind2[1].petid, 3);

  // Keys 1 and 2 pass the limit with kinds 2 and 1, so ordering by kind puts row 2 first.
  auto byKind = db::Select<pets>().WhereAtMost(&pets::petid, 2).OrderBy(&pets::kind).Run(db_);
  ASSERT_EQ(byKind.size(), 2u);
  EXPECT_EQ(byKind[0].kind, 1);

  // A value that looks like SQL is only ever a bound value.
  EXPECT_TRUE(db::Select<pets>().Where(&pets::name, std::string("a' OR '1'='1")).Run(db_).empty());
}

TEST_F(TableTest, InsertIgnoresHeldKeyUpdateAndDelete) {
  pets p;
  p.petid = 7;
  p.kind = 9;
  p.name = "z";
  // The 7 held in the record is ignored: the table assigns 4, the next key after the three seeded
  // rows, and Insert writes it back into the record. The Update below finds its row by that key.
  EXPECT_EQ(db::Table<pets>::Insert(db_, p), 4);
  EXPECT_EQ(p.petid, 4);

  p.kind = 10;
  p.name.reset();
  EXPECT_TRUE(db::Table<pets>::Update(db_, p));
  auto back = db::Table<pets>::ByKey(db_, 4);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].kind, 10);
  EXPECT_FALSE(back[0].name.has_value());

  pets ghost;
  ghost.petid = 99;
  // No row has key 99, so Update reports false instead of adding one.
  EXPECT_FALSE(db::Table<pets>::Update(db_, ghost));

  EXPECT_EQ(db::Table<pets>::Delete(db_, 4), 1);
  EXPECT_EQ(db::Table<pets>::All(db_).size(), 3u);
  EXPECT_EQ(db::Table<pets>::DeleteAll(db_), 3);
  EXPECT_TRUE(db::Table<pets>::All(db_).empty());
}

TEST_F(TableTest, RawQueryMapsByNameAndMissingColumnsKeepInitialValues) {
  auto last = db::Table<pets>::Raw(db_, "SELECT petid, name FROM pets ORDER BY petid DESC LIMIT 1");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].petid, 3);
  EXPECT_EQ(*last[0].name, "a");
  // The query does not select kind, so the member keeps its initial 0.
  EXPECT_EQ(last[0].kind, 0);

  auto extra = db::Table<pets_extra>::All(db_);
  ASSERT_EQ(extra.size(), 3u);
  EXPECT_EQ(extra[0].missing, 42);
}

TEST_F(TableTest, ReadOfMissingTableYieldsNothingWithoutThrowing) {
  db_.exec("DROP TABLE pets");
  // A failed read yields an empty result, while a failed write throws, so an empty result alone
  // does not prove that the table exists.
  EXPECT_TRUE(db::Table<pets>::All(db_).empty());
  pets p;
  EXPECT_THROW(db::Table<pets>::Insert(db_, p), SQLite::Exception);
}

TEST_F(TableTest, TransactionRollsBackUnlessCommittedAndNests) {
  {
    db::Transaction tx(db_);
    pets p;
    db::Table<pets>::Insert(db_, p);
  }
  EXPECT_EQ(db::Table<pets>::All(db_).size(), 3u);
  {
    db::Transaction outer(db_);
    pets p;
    db::Table<pets>::Insert(db_, p);
    {
      db::Transaction inner(db_);
      EXPECT_TRUE(inner.Nested());
      // The same record can be inserted repeatedly because Insert ignores the key it already
      // holds.
      db::Table<pets>::Insert(db_, p);
    }  // the inner part rolls back alone
    {
      db::Transaction inner(db_);
      db::Table<pets>::Insert(db_, p);
      inner.Commit();
    }
    outer.Commit();
  }
  // Three seeded rows, the outer insert and the committed inner insert make 5; the uncommitted
  // inner one is gone.
  EXPECT_EQ(db::Table<pets>::All(db_).size(), 5u);
}

}  // namespace
