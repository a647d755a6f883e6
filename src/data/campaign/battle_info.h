/*
 * Mirrors one table as a plain record: the fields hold a row's values and Columns() ties each
 * column name to its field. Model copies pair this tuple with a model's Fields() by position, so
 * its order is a contract with every model built on this record.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "battle_info": a campaign battle with its opponents and rewards.
struct battle_info {
  int battle_id{};
  int map_id{};
  // A new record starts with absent texts, which are written as NULL, not as empty strings.
  db::Text battle_name{};
  db::Text battle_location{};
  db::Text fighter_info{};
  db::Text colling_time{};
  db::Text auto_reward_value{};
  db::Text reward_value{};
  db::Text reward_product{};
  db::Text loot_value{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "battle_info";
  // Swapping two text columns here but not in a paired model still compiles and exchanges their
  // values.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("battle_id", &battle_info::battle_id), db::Col("map_id", &battle_info::map_id),
        db::Col("battle_name", &battle_info::battle_name),
        db::Col("battle_location", &battle_info::battle_location),
        db::Col("fighter_info", &battle_info::fighter_info),
        db::Col("colling_time", &battle_info::colling_time),
        db::Col("auto_reward_value", &battle_info::auto_reward_value),
        db::Col("reward_value", &battle_info::reward_value),
        db::Col("reward_product", &battle_info::reward_product),
        db::Col("loot_value", &battle_info::loot_value), db::Col("c1", &battle_info::c1),
        db::Col("c2", &battle_info::c2), db::Col("c3", &battle_info::c3),
        db::Col("c4", &battle_info::c4), db::Col("c5", &battle_info::c5),
        db::Col("c6", &battle_info::c6), db::Col("c7", &battle_info::c7),
        db::Col("c8", &battle_info::c8), db::Col("c9", &battle_info::c9));
  }
};
