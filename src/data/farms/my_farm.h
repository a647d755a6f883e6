/*
 * Describes one stored farm for the database layer; DBMyFarm uses it for its queries and writes,
 * and FarmData::ReloadFarmData selects on it directly.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "my_farm" of the player file: a farm the player bought.
struct my_farm {
  // Identifies the single purchase, whereas farm_id below repeats when the player owns several
  // farms of one type.
  int my_farmid{};
  int farm_id{};
  int screenid{};
  int my_level{};
  int tilex{};
  int tiley{};
  int time_stamp{};
  int food_id{};
  int my_humanId{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "my_farm";
  // Keep this order in step with DBMyFarm::Fields(), which lists the same members without column
  // names.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_farmid", &my_farm::my_farmid), db::Col("farm_id", &my_farm::farm_id),
        db::Col("screenid", &my_farm::screenid), db::Col("my_level", &my_farm::my_level),
        db::Col("tilex", &my_farm::tilex), db::Col("tiley", &my_farm::tiley),
        db::Col("time_stamp", &my_farm::time_stamp), db::Col("food_id", &my_farm::food_id),
        db::Col("my_humanId", &my_farm::my_humanId), db::Col("c1", &my_farm::c1),
        db::Col("c2", &my_farm::c2), db::Col("c3", &my_farm::c3), db::Col("c4", &my_farm::c4),
        db::Col("c5", &my_farm::c5), db::Col("c6", &my_farm::c6), db::Col("c7", &my_farm::c7),
        db::Col("c8", &my_farm::c8), db::Col("c9", &my_farm::c9));
  }
};
