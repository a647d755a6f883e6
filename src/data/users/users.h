/*
 * Declares the row type behind DBUserInfo, whose Fields() follows the same order. The model's
 * exp_current and exp_remain have no column here, which is why they are recomputed after each load
 * and save.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "users", field for field in column order.
struct users {
  int uid{};
  db::Text UDID{};
  int coins{};
  int bucks{};
  int experience{};
  int active_screenid{};
  int level{};
  int last_visited{};
  static constexpr const char* kTable = "users";
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("uid", &users::uid), db::Col("UDID", &users::UDID), db::Col("coins", &users::coins),
        db::Col("bucks", &users::bucks), db::Col("experience", &users::experience),
        db::Col("active_screenid", &users::active_screenid), db::Col("level", &users::level),
        db::Col("last_visited", &users::last_visited));
  }
};
