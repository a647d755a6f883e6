#pragma once

#include <memory>
#include <vector>

#include "src/data/db/Column.h"

// Level cap, evolve price and one-time evolve gains of one tier for one rarity (table
// fighter_evolve of the game data). The cache allFighterEvolve keeps the table's order and is
// shared.
class DBFighterEvolve {
 public:
  // Fields, in column order (fighter_evolve).
  int fighter_evolve_id{};
  int tier{};
  int rarity{};
  db::Text evolve_price{};
  int level_capacity{};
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
  // The fields in column order, for copies to and from a fighter_evolve row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBFighterEvolve::fighter_evolve_id, &DBFighterEvolve::tier, &DBFighterEvolve::rarity,
        &DBFighterEvolve::evolve_price, &DBFighterEvolve::level_capacity, &DBFighterEvolve::power,
        &DBFighterEvolve::attack, &DBFighterEvolve::defence, &DBFighterEvolve::health,
        &DBFighterEvolve::speed, &DBFighterEvolve::c1, &DBFighterEvolve::c2, &DBFighterEvolve::c3,
        &DBFighterEvolve::c4, &DBFighterEvolve::c5, &DBFighterEvolve::c6, &DBFighterEvolve::c7,
        &DBFighterEvolve::c8, &DBFighterEvolve::c9);
  }

  using List = std::vector<std::shared_ptr<DBFighterEvolve>>;

  // The cache list itself, filled first when empty.
  static List& GetAllFighterEvolve();
  // The last cached row of that tier and rarity; a new model with nothing set when there is none.
  static std::shared_ptr<DBFighterEvolve> Create(int _tier, int _rarity);
  // A new model with nothing set (rows are found only by tier and rarity).
  static std::shared_ptr<DBFighterEvolve> Create();
  static std::shared_ptr<DBFighterEvolve> Create(int _primaryKey);
  bool Init() { return true; }
  bool Init(int primaryKey) { return true; }
};
