/*
 * Describes a fighter_info row to the db layer: plain value-initialised fields, the table name,
 * and a compile-time tuple tying each column name to its member.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "fighter_info", field for field in column order.
struct fighter_info {
  // The lookup key: FighterAttributes uses the same product id for the catalogue entry and for its
  // fighter row.
  int productid{};
  db::Text fighter_name{};
  int power{};
  int attack{};
  int defence{};
  // Health without defence; FighterAttributes adds the two when it builds the level-1 stats.
  int health{};
  int speed{};
  db::Text skills{};
  int skill_damage{};
  int hit{};
  int dodge{};
  int crit{};
  int crit_damage{};
  int armor_break{};
  int control_immune{};
  int reduce_damage{};
  int holy_damage{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "fighter_info";
  // Each name must match the table's column and point at the member of that meaning. Many members
  // share the type int, so a swapped pair still compiles and would put one stat in another's
  // place. A new column needs both a field and an entry here.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("productid", &fighter_info::productid),
        db::Col("fighter_name", &fighter_info::fighter_name),
        db::Col("power", &fighter_info::power), db::Col("attack", &fighter_info::attack),
        db::Col("defence", &fighter_info::defence), db::Col("health", &fighter_info::health),
        db::Col("speed", &fighter_info::speed), db::Col("skills", &fighter_info::skills),
        db::Col("skill_damage", &fighter_info::skill_damage), db::Col("hit", &fighter_info::hit),
        db::Col("dodge", &fighter_info::dodge), db::Col("crit", &fighter_info::crit),
        db::Col("crit_damage", &fighter_info::crit_damage),
        db::Col("armor_break", &fighter_info::armor_break),
        db::Col("control_immune", &fighter_info::control_immune),
        db::Col("reduce_damage", &fighter_info::reduce_damage),
        db::Col("holy_damage", &fighter_info::holy_damage), db::Col("c1", &fighter_info::c1),
        db::Col("c2", &fighter_info::c2), db::Col("c3", &fighter_info::c3),
        db::Col("c4", &fighter_info::c4), db::Col("c5", &fighter_info::c5),
        db::Col("c6", &fighter_info::c6), db::Col("c7", &fighter_info::c7),
        db::Col("c8", &fighter_info::c8), db::Col("c9", &fighter_info::c9));
  }
};
