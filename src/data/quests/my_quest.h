/*
 * Maps a quest's progress row to a plain struct. Columns pairs each column name with the member
 * that holds its value, so generic table code can move rows without knowing the quest logic in
 * QuestData.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "my_quest" of the player file: a quest's progress counter and step statuses.
struct my_quest {
  int my_quest_id{};
  int quest_id{};
  // Holds the progress counter that is compared with the step targets, not the index of a step.
  int quest_current_step{};
  db::Text quest_status{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "my_quest";
  // Swapping two members of the same type here still compiles, but values would then land in the
  // wrong columns.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_quest_id", &my_quest::my_quest_id), db::Col("quest_id", &my_quest::quest_id),
        db::Col("quest_current_step", &my_quest::quest_current_step),
        db::Col("quest_status", &my_quest::quest_status), db::Col("c1", &my_quest::c1),
        db::Col("c2", &my_quest::c2), db::Col("c3", &my_quest::c3), db::Col("c4", &my_quest::c4),
        db::Col("c5", &my_quest::c5), db::Col("c6", &my_quest::c6), db::Col("c7", &my_quest::c7),
        db::Col("c8", &my_quest::c8), db::Col("c9", &my_quest::c9));
  }
};
