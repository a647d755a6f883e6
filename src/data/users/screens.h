/*
 * Declares the row type behind DBScreenInfo. The model calls name screen_name and decorid
 * back_decorid, so the two sides correspond by position, and both lists must keep the same order.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "screens", field for field in column order.
struct screens {
  int screenid{};
  db::Text name{};
  int decorid{};
  int last_fed{};
  int last_cleaned{};
  int last_tapped{};
  int last_loved{};
  static constexpr const char* kTable = "screens";
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("screenid", &screens::screenid), db::Col("name", &screens::name),
        db::Col("decorid", &screens::decorid), db::Col("last_fed", &screens::last_fed),
        db::Col("last_cleaned", &screens::last_cleaned),
        db::Col("last_tapped", &screens::last_tapped), db::Col("last_loved", &screens::last_loved));
  }
};
