/*
 * Maps a catalogue quest to a plain struct, with Columns tying each column name to its member.
 * Targets and rewards stay as raw text here; QuestData holds them as one number per step.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "quest_info" of the game data: a quest with its step targets and rewards.
struct quest_info {
  int quest_id{};
  db::Text quest_name{};
  db::Text quest_description{};
  // Spelled like the column name in Columns. Changing that string alone would make it name a
  // different column.
  db::Text quest_end_decription{};
  // A plain int holding a QuestType number, so a row can also carry a value the enum does not
  // list.
  int quest_type{};
  // The step targets as text; their number decides how many statuses the progress row must hold.
  db::Text quest_step{};
  db::Text quest_product{};
  int quest_level{};
  int quest_order{};
  // May hold fewer entries than there are steps: a first step without one pays
  // QuestData::kDefaultReward, which is 10.
  db::Text quest_reward{};
  int disable{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "quest_info";
  static constexpr auto Columns() {
    return std::make_tuple(db::Col("quest_id", &quest_info::quest_id),
                           db::Col("quest_name", &quest_info::quest_name),
                           db::Col("quest_description", &quest_info::quest_description),
                           db::Col("quest_end_decription", &quest_info::quest_end_decription),
                           db::Col("quest_type", &quest_info::quest_type),
                           db::Col("quest_step", &quest_info::quest_step),
                           db::Col("quest_product", &quest_info::quest_product),
                           db::Col("quest_level", &quest_info::quest_level),
                           db::Col("quest_order", &quest_info::quest_order),
                           db::Col("quest_reward", &quest_info::quest_reward),
                           db::Col("disable", &quest_info::disable), db::Col("c1", &quest_info::c1),
                           db::Col("c2", &quest_info::c2), db::Col("c3", &quest_info::c3),
                           db::Col("c4", &quest_info::c4), db::Col("c5", &quest_info::c5),
                           db::Col("c6", &quest_info::c6), db::Col("c7", &quest_info::c7),
                           db::Col("c8", &quest_info::c8), db::Col("c9", &quest_info::c9));
  }
};
