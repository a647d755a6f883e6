#pragma once

// The table layer: row records mapped onto SQLite tables by their declared columns.
//
// A row record is a plain struct named after its table, one field per column in column order, the
// integer key first, with the table name and the column list as compile-time constants:
//
//   struct vip_info {
//     int vip_infoid = 0;
//     int vip_level = 0;
//     db::Text name;                          // a text column; NULL reads as absent
//     static constexpr const char* kTable = "vip_info";
//     static constexpr auto Columns() {
//       return std::make_tuple(db::Col("vip_infoid", &vip_info::vip_infoid),
//                              db::Col("vip_level", &vip_info::vip_level),
//                              db::Col("name", &vip_info::name));
//     }
//   };
//
// Its model, the DB... wrapper, copies fields to and from the record and calls the table
// operations:
//
//   SQLite::Database& player = DatabaseManager::Player();      // or DatabaseManager::GameData()
//   auto all   = db::Table<vip_info>::All(DatabaseManager::GameData());
//   auto some  = db::Select<vip_info>().Where(&vip_info::vip_level,
//   3).OrderBy(&vip_info::vip_infoid)
//                    .Run(player);
//   vip_info row{...};
//   int key    = db::Table<vip_info>::Insert(player, row);    // key column left out; row gets the
//   key db::Table<vip_info>::Update(player, row);                 // every non-key column, by key
//   db::Table<vip_info>::Delete(player, key);
//   db::Table<vip_info>::DeleteAll(player);
//   auto last  = db::Table<levels>::Raw(player, "SELECT * FROM levels ORDER BY levelid DESC LIMIT
//   1");
//
// Writes that belong together share one db::Transaction (src/data/db/Transaction.h). Reads log and
// yield what they could read; writes throw SQLite::Exception so that an open transaction rolls
// back; after a storage fault of the run every write throws (db::StorageFaults::RefuseAfterFault),
// outside a transaction too, so nothing after the fault is kept. Process-wide catalogue caches live
// in the process object: core::ProcessSingleton<MyCache>::Get().

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

#include "src/data/db/Column.h"
#include "src/data/db/LiteralSql.h"
#include "src/data/db/RowMapper.h"
#include "src/data/db/Select.h"
#include "src/data/db/StatementCache.h"
#include "src/data/db/StorageFaults.h"

namespace db {

template <class R>
struct Table {
  using Mapper = RowMapper<R>;

  // Every row, in storage order.
  static std::vector<R> All(SQLite::Database& database) { return Select<R>().Run(database); }

  // Every row whose key equals key (normally zero or one).
  static std::vector<R> ByKey(SQLite::Database& database, int key) {
    return Select<R>().Where(std::get<0>(R::Columns()).member, key).Run(database);
  }

  // Inserts the record without its key so the database assigns the next one; stores the new key in
  // the record and returns it.
  static int Insert(SQLite::Database& database, R& row) {
    StorageFaults::RefuseAfterFault();
    std::string sql = "INSERT INTO ";
    sql += R::kTable;
    if (Mapper::kCount > 1) {
      std::string placeholders;
      for (std::size_t i = 1; i < Mapper::kCount; ++i) placeholders += i == 1 ? "?" : ", ?";
      sql += " (" + Mapper::NonKeyList("") + ") VALUES (" + placeholders + ")";
    } else {
      sql += " DEFAULT VALUES";
    }
    auto lease = StatementCache::Prepare(database, sql);
    SQLite::Statement& s = *lease;
    Mapper::BindNonKey(s, row);
    s.exec();
    Mapper::Key(row) = static_cast<int>(database.getLastInsertRowid());
    return Mapper::Key(row);
  }

  // Sets every non-key column of the row with the record's key; true when such a row exists.
  static bool Update(SQLite::Database& database, const R& row) {
    StorageFaults::RefuseAfterFault();
    if (Mapper::kCount < 2) return false;
    std::string sql = "UPDATE ";
    sql += R::kTable;
    sql += " SET " + Mapper::NonKeyList(" = ?") + " WHERE " + Mapper::KeyName() + " = ?";
    auto lease = StatementCache::Prepare(database, sql);
    SQLite::Statement& s = *lease;
    const int next = Mapper::BindNonKey(s, row);
    s.bind(next, Mapper::Key(row));
    return s.exec() > 0;
  }

  // Removes the row with that key; returns the number of rows removed.
  static int Delete(SQLite::Database& database, int key) {
    StorageFaults::RefuseAfterFault();
    std::string sql = "DELETE FROM ";
    sql += R::kTable;
    sql += " WHERE ";
    sql += Mapper::KeyName();
    sql += " = ?";
    auto lease = StatementCache::Prepare(database, sql);
    SQLite::Statement& s = *lease;
    s.bind(1, key);
    return s.exec();
  }

  static int DeleteAll(SQLite::Database& database) {
    StorageFaults::RefuseAfterFault();
    std::string sql = "DELETE FROM ";
    sql += R::kTable;
    return database.exec(sql);
  }

  // Runs a literal SELECT without parameters and maps the result columns by name onto records.
  static std::vector<R> Raw(SQLite::Database& database, LiteralSql sql) {
    std::vector<R> out;
    try {
      SQLite::Statement s(database, sql.c_str());
      const auto idx = Mapper::IndexOf(s);
      while (s.executeStep()) {
        R row{};
        Mapper::Fill(s, idx, row);
        out.push_back(std::move(row));
      }
    } catch (const SQLite::Exception& e) {
      spdlog::error("[db] query on {} failed: {}", R::kTable, e.what());
      StorageFaults::Raise(std::string("cannot read the table ") + R::kTable + " of",
                           database.getFilename(), e);
    }
    return out;
  }
};

}  // namespace db
