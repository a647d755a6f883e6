/*
 * Describes one farm_info record for the database layer, pairing each column name with the member
 * that stores it. DBFarmInfo selects these rows and copies them into its own objects, which the
 * rest of the farm code uses.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "farm_info" of the game data: a farm definition.
struct farm_info {
  int farm_id{};
  db::Text farm_name{};
  int farm_type{};
  int level_id{};
  int tilex{};
  int tiley{};
  // Prices, amounts and factors are kept as raw text here; FarmData and FoodDataFactor parse them
  // when needed.
  db::Text buy_price{};
  db::Text buy_time{};
  db::Text collect_amount{};
  int experience{};
  db::Text sell_price{};
  db::Text farm_factor{};
  db::Text update_info{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "farm_info";
  // DBFarmInfo::Fields() lists the matching members in this same order but without names, so a
  // column added, removed or moved here needs the same change there.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("farm_id", &farm_info::farm_id), db::Col("farm_name", &farm_info::farm_name),
        db::Col("farm_type", &farm_info::farm_type), db::Col("level_id", &farm_info::level_id),
        db::Col("tilex", &farm_info::tilex), db::Col("tiley", &farm_info::tiley),
        db::Col("buy_price", &farm_info::buy_price), db::Col("buy_time", &farm_info::buy_time),
        db::Col("collect_amount", &farm_info::collect_amount),
        db::Col("experience", &farm_info::experience),
        db::Col("sell_price", &farm_info::sell_price),
        db::Col("farm_factor", &farm_info::farm_factor),
        db::Col("update_info", &farm_info::update_info), db::Col("c1", &farm_info::c1),
        db::Col("c2", &farm_info::c2), db::Col("c3", &farm_info::c3), db::Col("c4", &farm_info::c4),
        db::Col("c5", &farm_info::c5), db::Col("c6", &farm_info::c6), db::Col("c7", &farm_info::c7),
        db::Col("c8", &farm_info::c8), db::Col("c9", &farm_info::c9));
  }
};
