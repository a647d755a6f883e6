/*
 * Gives the table layer the row type, table name and columns that DBWeaponInfo uses to insert,
 * update and delete weapons.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "weapons" of the player file (c1 orientation, c2 move percentage).
struct weapons {
  int weaponid{};
  db::Text weapon_name{};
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
  static constexpr const char* kTable = "weapons";
  // DBWeaponInfo::Fields() lists its fifteen members in this same order, with orientation and
  // movePercentage in the places of c1 and c2, so a change of order here has to be made there as
  // well.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("weaponid", &weapons::weaponid), db::Col("weapon_name", &weapons::weapon_name),
        db::Col("type", &weapons::type), db::Col("unlock_level", &weapons::unlock_level),
        db::Col("prices", &weapons::prices), db::Col("attacks", &weapons::attacks),
        db::Col("c1", &weapons::c1), db::Col("c2", &weapons::c2), db::Col("c3", &weapons::c3),
        db::Col("c4", &weapons::c4), db::Col("c5", &weapons::c5), db::Col("c6", &weapons::c6),
        db::Col("c7", &weapons::c7), db::Col("c8", &weapons::c8), db::Col("c9", &weapons::c9));
  }
};
