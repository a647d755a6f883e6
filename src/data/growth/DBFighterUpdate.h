#pragma once

#include <memory>
#include <vector>

#include "src/data/db/Column.h"

// Per-level stat gains of one tier for one rarity (table fighter_update of the game data). The
// process-wide cache AllFighterUpdate is ordered by fighter_update_id and shared: lookups hand out
// the cached objects.
class DBFighterUpdate {
 public:
  // Fields, in column order (fighter_update).
  int fighter_update_id{};
  int tier{};
  int rarity{};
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
  // The fields in column order, for copies to and from a fighter_update row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBFighterUpdate::fighter_update_id, &DBFighterUpdate::tier, &DBFighterUpdate::rarity,
        &DBFighterUpdate::power, &DBFighterUpdate::attack, &DBFighterUpdate::defence,
        &DBFighterUpdate::health, &DBFighterUpdate::speed, &DBFighterUpdate::c1,
        &DBFighterUpdate::c2, &DBFighterUpdate::c3, &DBFighterUpdate::c4, &DBFighterUpdate::c5,
        &DBFighterUpdate::c6, &DBFighterUpdate::c7, &DBFighterUpdate::c8, &DBFighterUpdate::c9);
  }

  using List = std::vector<std::shared_ptr<DBFighterUpdate>>;

  // Fills the cache when it is empty.
  static void GetAllFighterUpdate();
  static const List& AllFighterUpdate();
  // The first cached row of that tier and rarity; null when there is none.
  static std::shared_ptr<DBFighterUpdate> Create(int _tier, int _rarity);
  // The first cached row with that id; null when there is none.
  static std::shared_ptr<DBFighterUpdate> Create(int _primaryKey);
};
