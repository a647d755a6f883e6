/*
 * Holds one row as plain values, with Columns() as the single list that links column names to
 * fields for the model copies.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "my_battle": the player's progress on a campaign battle.
struct my_battle {
  int my_battleid{};
  int battleid{};
  // The flags are int, not bool, so they start at 0 like the counters and copy to int model fields
  // unchanged.
  int is_unlock{};
  int is_claim{};
  int last_time_collect{};
  int number_of_play{};
  int number_of_win{};
  // Absent in a new record, whereas db::SetDefaults gives a model's text fields "0"; a row made
  // from such a model therefore stores "0", not NULL.
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "my_battle";
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_battleid", &my_battle::my_battleid), db::Col("battleid", &my_battle::battleid),
        db::Col("is_unlock", &my_battle::is_unlock), db::Col("is_claim", &my_battle::is_claim),
        db::Col("last_time_collect", &my_battle::last_time_collect),
        db::Col("number_of_play", &my_battle::number_of_play),
        db::Col("number_of_win", &my_battle::number_of_win), db::Col("c1", &my_battle::c1),
        db::Col("c2", &my_battle::c2), db::Col("c3", &my_battle::c3), db::Col("c4", &my_battle::c4),
        db::Col("c5", &my_battle::c5), db::Col("c6", &my_battle::c6), db::Col("c7", &my_battle::c7),
        db::Col("c8", &my_battle::c8), db::Col("c9", &my_battle::c9));
  }
};
