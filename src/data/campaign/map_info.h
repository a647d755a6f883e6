/*
 * Ties the columns of one table to the fields of a plain record through a compile-time tuple,
 * which the model copies walk by position.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "map_info": a campaign map.
struct map_info {
  int map_id{};
  db::Text map_name{};
  // An int between text columns: int and db::Text do not convert to each other, so pairing this
  // position with a text field of a model stops the build.
  int category{};
  db::Text probability{};
  db::Text reward_value{};
  db::Text time_revive{};
  db::Text reward_product{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "map_info";
  // Positions count from 0, so c1 is 7 and must meet the eighth entry of a model's Fields().
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("map_id", &map_info::map_id), db::Col("map_name", &map_info::map_name),
        db::Col("category", &map_info::category), db::Col("probability", &map_info::probability),
        db::Col("reward_value", &map_info::reward_value),
        db::Col("time_revive", &map_info::time_revive),
        db::Col("reward_product", &map_info::reward_product), db::Col("c1", &map_info::c1),
        db::Col("c2", &map_info::c2), db::Col("c3", &map_info::c3), db::Col("c4", &map_info::c4),
        db::Col("c5", &map_info::c5), db::Col("c6", &map_info::c6), db::Col("c7", &map_info::c7),
        db::Col("c8", &map_info::c8), db::Col("c9", &map_info::c9));
  }
};
