/*
 * Describes a fighter_update row to the db layer, pairing the fields with their column names at
 * compile time.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "fighter_update", field for field in column order.
struct fighter_update {
  // Also sets the cache order, which decides between duplicate rows of one tier and rarity.
  int fighter_update_id{};
  int tier{};
  int rarity{};
  // This and the four stats below are gains for a single level; Grow multiplies them by the steps
  // taken in the tier, so a gain of 3 over 4 steps adds 12.
  int power{};
  int attack{};
  int defence{};
  int health{};
  int speed{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "fighter_update";
  // Keep an entry for each field, under the exact column name.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("fighter_update_id", &fighter_update::fighter_update_id),
        db::Col("tier", &fighter_update::tier), db::Col("rarity", &fighter_update::rarity),
        db::Col("power", &fighter_update::power), db::Col("attack", &fighter_update::attack),
        db::Col("defence", &fighter_update::defence), db::Col("health", &fighter_update::health),
        db::Col("speed", &fighter_update::speed), db::Col("c1", &fighter_update::c1),
        db::Col("c2", &fighter_update::c2), db::Col("c3", &fighter_update::c3),
        db::Col("c4", &fighter_update::c4), db::Col("c5", &fighter_update::c5),
        db::Col("c6", &fighter_update::c6), db::Col("c7", &fighter_update::c7),
        db::Col("c8", &fighter_update::c8), db::Col("c9", &fighter_update::c9));
  }
};
