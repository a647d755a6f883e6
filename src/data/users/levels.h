/*
 * Declares the level row that DBUserInfo reads for experience thresholds and level rewards. Rows
 * are matched there by levelid, and the one with the highest levelid supplies the coin and buck
 * bonus.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "levels", field for field in column order.
struct levels {
  int levelid{};
  int experience{};
  int bonous_Coins{};
  int bonous_bucks{};
  int c1{};
  int c2{};
  int c3{};
  int c4{};
  int c5{};
  static constexpr const char* kTable = "levels";
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("levelid", &levels::levelid), db::Col("experience", &levels::experience),
        db::Col("bonous_Coins", &levels::bonous_Coins),
        db::Col("bonous_bucks", &levels::bonous_bucks), db::Col("c1", &levels::c1),
        db::Col("c2", &levels::c2), db::Col("c3", &levels::c3), db::Col("c4", &levels::c4),
        db::Col("c5", &levels::c5));
  }
};
