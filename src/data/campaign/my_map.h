/*
 * Describes one table as a record of integers followed by spare texts, and lists its columns in
 * the order the model copies rely on.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "my_map": the player's progress on a campaign map.
struct my_map {
  int my_mapid{};
  int map_id{};
  int is_unlock{};
  int is_claim{};
  int number_of_play{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "my_map";
  // There are 14 entries, five int and nine text. RowToModel refuses at compile time a model with
  // another count, so a new column needs a matching model field.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_mapid", &my_map::my_mapid), db::Col("map_id", &my_map::map_id),
        db::Col("is_unlock", &my_map::is_unlock), db::Col("is_claim", &my_map::is_claim),
        db::Col("number_of_play", &my_map::number_of_play), db::Col("c1", &my_map::c1),
        db::Col("c2", &my_map::c2), db::Col("c3", &my_map::c3), db::Col("c4", &my_map::c4),
        db::Col("c5", &my_map::c5), db::Col("c6", &my_map::c6), db::Col("c7", &my_map::c7),
        db::Col("c8", &my_map::c8), db::Col("c9", &my_map::c9));
  }
};
