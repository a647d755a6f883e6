#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "src/data/db/Column.h"

namespace db {

// Reading and binding of single values.
// An integer column is 32-bit in the game; a stored value past that range reads as its nearest
// end, never as a wrapped (negative) number.
inline void ReadValue(const SQLite::Column& c, int& out) {
  const std::int64_t v = c.getInt64();
  out = static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}
inline void ReadValue(const SQLite::Column& c, std::int64_t& out) {
  out = c.getInt64();
}
inline void ReadValue(const SQLite::Column& c, double& out) {
  out = c.getDouble();
}
inline void ReadValue(const SQLite::Column& c, float& out) {
  out = static_cast<float>(c.getDouble());
}
inline void ReadValue(const SQLite::Column& c, std::string& out) {
  out = c.isNull() ? std::string() : c.getString();
}
inline void ReadValue(const SQLite::Column& c, Text& out) {
  if (c.isNull()) {
    out.reset();
  } else {
    out = c.getString();
  }
}

inline void BindValue(SQLite::Statement& s, int i, int v) {
  s.bind(i, v);
}
inline void BindValue(SQLite::Statement& s, int i, std::int64_t v) {
  s.bind(i, static_cast<int64_t>(v));
}
inline void BindValue(SQLite::Statement& s, int i, double v) {
  s.bind(i, v);
}
inline void BindValue(SQLite::Statement& s, int i, float v) {
  s.bind(i, static_cast<double>(v));
}
inline void BindValue(SQLite::Statement& s, int i, const std::string& v) {
  s.bind(i, v);
}
inline void BindValue(SQLite::Statement& s, int i, const char* v) {
  s.bind(i, v);
}
inline void BindValue(SQLite::Statement& s, int i, const Text& v) {
  if (v) {
    s.bind(i, *v);
  } else {
    s.bind(i);
  }
}

// Column-wise operations over a row record R, which declares
//   static constexpr const char* kTable;
//   static constexpr auto Columns();  // a tuple of db::Col(...), the key column first
template <class R>
struct RowMapper {
  using Tuple = decltype(R::Columns());
  static constexpr std::size_t kCount = std::tuple_size_v<Tuple>;

  static const char* KeyName() { return std::get<0>(R::Columns()).name; }
  static int& Key(R& r) { return r.*(std::get<0>(R::Columns()).member); }
  static int Key(const R& r) { return r.*(std::get<0>(R::Columns()).member); }

  // The column name of a field, looked up among the record's declared columns.
  template <class T>
  static const char* NameOf(T R::*member) {
    const char* found = nullptr;
    std::apply(
        [&](const auto&... col) {
          (([&] {
             using C = std::decay_t<decltype(col)>;
             if constexpr (std::is_same_v<typename C::Type, T>) {
               if (!found && col.member == member) found = col.name;
             }
           }()),
           ...);
        },
        R::Columns());
    return found;
  }

  // For every field, the index of the result column of the same name, or -1.
  static std::array<int, kCount> IndexOf(const SQLite::Statement& s) {
    std::array<int, kCount> idx{};
    const int n = s.getColumnCount();
    std::size_t k = 0;
    std::apply([&](const auto&... col) { ((idx[k++] = FindColumn(s, n, col.name)), ...); },
               R::Columns());
    return idx;
  }

  static void Fill(const SQLite::Statement& s, const std::array<int, kCount>& idx, R& r) {
    std::size_t k = 0;
    std::apply(
        [&](const auto&... col) {
          (([&] {
             const int i = idx[k++];
             if (i >= 0) ReadValue(s.getColumn(i), r.*(col.member));
           }()),
           ...);
        },
        R::Columns());
  }

  // "a, b, c" of every column but the key.
  static std::string NonKeyList(const char* suffix) {
    std::string out;
    std::size_t k = 0;
    std::apply(
        [&](const auto&... col) {
          (([&] {
             if (k++ == 0) return;
             if (!out.empty()) out += ", ";
             out += col.name;
             out += suffix;
           }()),
           ...);
        },
        R::Columns());
    return out;
  }

  // Binds every non-key field, in column order, from index 1; returns the next free index.
  static int BindNonKey(SQLite::Statement& s, const R& r) {
    int i = 1;
    std::size_t k = 0;
    std::apply(
        [&](const auto&... col) {
          (([&] {
             if (k++ == 0) return;
             BindValue(s, i++, r.*(col.member));
           }()),
           ...);
        },
        R::Columns());
    return i;
  }

 private:
  static int FindColumn(const SQLite::Statement& s, int n, const char* name) {
    for (int i = 0; i < n; ++i) {
      if (std::strcmp(s.getColumnName(i), name) == 0) return i;
    }
    return -1;
  }
};

}  // namespace db
