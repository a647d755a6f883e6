/*
 * Describes a stored wallet row for the generic table code. DBResourceInfo is its counterpart in
 * memory, and values pass between the two by position rather than by name.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "resources", field for field in column order.
struct resources {
  int resid{};
  db::Text res_name{};
  db::Text display_name{};
  int amount{};
  int capacity{};
  int bucks_value{};
  // This and c2 become challenge_time_info and challenge_time_stamp in DBResourceInfo.
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  static constexpr const char* kTable = "resources";
  // Keep this order in step with DBResourceInfo::Fields, or copies would pair the wrong members.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("resid", &resources::resid), db::Col("res_name", &resources::res_name),
        db::Col("display_name", &resources::display_name), db::Col("amount", &resources::amount),
        db::Col("capacity", &resources::capacity), db::Col("bucks_value", &resources::bucks_value),
        db::Col("c1", &resources::c1), db::Col("c2", &resources::c2), db::Col("c3", &resources::c3),
        db::Col("c4", &resources::c4), db::Col("c5", &resources::c5));
  }
};
