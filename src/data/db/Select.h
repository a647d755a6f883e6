#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "src/data/db/RowMapper.h"
#include "src/data/db/StatementCache.h"
#include "src/data/db/StorageFaults.h"

namespace db {

// A scan of one table, optionally filtered on columns and ordered by one integer column. Column
// names come only from the record's declared columns; values are always bound.
//
//   auto rows = db::Select<my_fighter>().Where(&my_fighter::ownership,
//   1).OrderBy(&my_fighter::my_fighterid)
//                   .Run(DatabaseManager::Player());
//
// A read that fails (a missing table or column, a damaged file) logs the error and yields the rows
// read so far, so a broken file never takes the game down.
template <class R>
class Select {
 public:
  using Value = std::variant<int, double, std::string>;

  template <class T, class V>
  Select& Where(T R::*member, V&& value) {
    return Add(RowMapper<R>::NameOf(member), " = ?", Value(ToValue(std::forward<V>(value))));
  }
  Select& WhereAtMost(int R::*member, int value) {
    return Add(RowMapper<R>::NameOf(member), " <= ?", Value(value));
  }
  Select& OrderBy(int R::*member) {
    order_ = RowMapper<R>::NameOf(member);
    return *this;
  }

  // Calls f(const R&) for every row, in the database's order (or the given order).
  template <class F>
  void ForEach(SQLite::Database& database, F&& f) const {
    try {
      auto lease = StatementCache::Prepare(database, Sql());
      SQLite::Statement& s = *lease;
      for (std::size_t i = 0; i < conditions_.size(); ++i)
        Bind(s, static_cast<int>(i) + 1, conditions_[i].value);
      const auto idx = RowMapper<R>::IndexOf(s);
      while (s.executeStep()) {
        R row{};
        RowMapper<R>::Fill(s, idx, row);
        f(static_cast<const R&>(row));
      }
    } catch (const SQLite::Exception& e) {
      spdlog::error("[db] reading table {} failed: {}", R::kTable, e.what());
      // The rows read so far must not be taken for the whole table when the storage failed:
      // the run stops before anything is written on the strength of them.
      StorageFaults::Raise(std::string("cannot read the table ") + R::kTable + " of",
                           database.getFilename(), e);
    }
  }

  std::vector<R> Run(SQLite::Database& database) const {
    std::vector<R> out;
    ForEach(database, [&](const R& r) { out.push_back(r); });
    return out;
  }

  std::string Sql() const {
    std::string sql = "SELECT * FROM ";
    sql += R::kTable;
    for (std::size_t i = 0; i < conditions_.size(); ++i) {
      sql += i == 0 ? " WHERE " : " AND ";
      sql += conditions_[i].column;
      sql += conditions_[i].op;
    }
    if (order_) {
      sql += " ORDER BY ";
      sql += order_;
      sql += " ASC";
    }
    return sql;
  }

 private:
  struct Condition {
    const char* column;
    const char* op;
    Value value;
  };

  template <class V>
  static auto ToValue(V&& v) {
    using D = std::decay_t<V>;
    if constexpr (std::is_integral_v<D>) {
      return static_cast<int>(v);
    } else if constexpr (std::is_floating_point_v<D>) {
      return static_cast<double>(v);
    } else if constexpr (std::is_same_v<D, Text>) {
      return v.value_or(std::string());
    } else {
      return std::string(std::forward<V>(v));
    }
  }

  Select& Add(const char* column, const char* op, Value value) {
    if (column == nullptr) {
      spdlog::error("[db] filter on an undeclared column of {}", R::kTable);
      column = "NULL";  // matches nothing; never a value-built name
    }
    conditions_.push_back(Condition{column, op, std::move(value)});
    return *this;
  }

  static void Bind(SQLite::Statement& s, int i, const Value& v) {
    std::visit([&](const auto& x) { BindValue(s, i, x); }, v);
  }

  std::vector<Condition> conditions_;
  const char* order_ = nullptr;
};

}  // namespace db
