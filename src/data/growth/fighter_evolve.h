/*
 * Describes a fighter_evolve row to the db layer, pairing the fields with their column names at
 * compile time.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "fighter_evolve", field for field in column order.
struct fighter_evolve {
  int fighter_evolve_id{};
  int tier{};
  int rarity{};
  db::Text evolve_price{};
  // A running total, not a count per tier: Grow subtracts the previous tier's value. Capacities 10
  // and 20 give tier 1 ten steps, and a value that does not rise stops growth while levels remain.
  int level_capacity{};
  // This and the four stats below are added once, when growth passes on from this tier.
  int power{};
  int attack{};
  int defence{};
  int health{};
  int speed{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "fighter_evolve";
  // The names are matched to members by hand, so a renamed or added column must be changed here
  // too.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("fighter_evolve_id", &fighter_evolve::fighter_evolve_id),
        db::Col("tier", &fighter_evolve::tier), db::Col("rarity", &fighter_evolve::rarity),
        db::Col("evolve_price", &fighter_evolve::evolve_price),
        db::Col("level_capacity", &fighter_evolve::level_capacity),
        db::Col("power", &fighter_evolve::power), db::Col("attack", &fighter_evolve::attack),
        db::Col("defence", &fighter_evolve::defence), db::Col("health", &fighter_evolve::health),
        db::Col("speed", &fighter_evolve::speed), db::Col("c1", &fighter_evolve::c1),
        db::Col("c2", &fighter_evolve::c2), db::Col("c3", &fighter_evolve::c3),
        db::Col("c4", &fighter_evolve::c4), db::Col("c5", &fighter_evolve::c5),
        db::Col("c6", &fighter_evolve::c6), db::Col("c7", &fighter_evolve::c7),
        db::Col("c8", &fighter_evolve::c8), db::Col("c9", &fighter_evolve::c9));
  }
};
