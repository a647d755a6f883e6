/*
 * Describes a table as a plain struct with its name and column list known at compile time. The
 * layout matches that of weapons apart from the id and name columns, and value initialisation
 * starts the integers at 0.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the declared table "skills"; no operation reads or writes it.
struct skills {
  int skillid{};
  db::Text skill_name{};
  int type{};
  int unlock_level{};
  db::Text prices{};
  db::Text attacks{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "skills";
  // Each pair ties a column name to its member, in declaration order; a new field needs a pair
  // here too.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("skillid", &skills::skillid), db::Col("skill_name", &skills::skill_name),
        db::Col("type", &skills::type), db::Col("unlock_level", &skills::unlock_level),
        db::Col("prices", &skills::prices), db::Col("attacks", &skills::attacks),
        db::Col("c1", &skills::c1), db::Col("c2", &skills::c2), db::Col("c3", &skills::c3),
        db::Col("c4", &skills::c4), db::Col("c5", &skills::c5), db::Col("c6", &skills::c6),
        db::Col("c7", &skills::c7), db::Col("c8", &skills::c8), db::Col("c9", &skills::c9));
  }
};
