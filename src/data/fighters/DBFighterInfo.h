#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/db/Column.h"

// The battle profile of a creature species (table fighter_info of the game data): base stats at
// level 1, name, skills and skill value. The cache allFighterInfo is ordered by productid and
// shared.
class DBFighterInfo {
 public:
  // Fields, in column order (fighter_info).
  int productid{};
  db::Text fighter_name{};
  int power{};
  int attack{};
  int defence{};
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
  // The fields in column order, for copies to and from a fighter_info row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBFighterInfo::productid, &DBFighterInfo::fighter_name, &DBFighterInfo::power,
        &DBFighterInfo::attack, &DBFighterInfo::defence, &DBFighterInfo::health,
        &DBFighterInfo::speed, &DBFighterInfo::skills, &DBFighterInfo::skill_damage,
        &DBFighterInfo::hit, &DBFighterInfo::dodge, &DBFighterInfo::crit,
        &DBFighterInfo::crit_damage, &DBFighterInfo::armor_break, &DBFighterInfo::control_immune,
        &DBFighterInfo::reduce_damage, &DBFighterInfo::holy_damage, &DBFighterInfo::c1,
        &DBFighterInfo::c2, &DBFighterInfo::c3, &DBFighterInfo::c4, &DBFighterInfo::c5,
        &DBFighterInfo::c6, &DBFighterInfo::c7, &DBFighterInfo::c8, &DBFighterInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBFighterInfo>>;

  static List& GetAllFighterInfo();
  // The cached entry of that id; else the starting creature's; else a default entry (productid 0).
  static std::shared_ptr<DBFighterInfo> GetFighterInfo(int _productId);
  // A model with the default values (every integer 0, every text "0").
  static std::shared_ptr<DBFighterInfo> Create();
  // A new model read from the game data by productid, not cached; no match leaves zeros and absent
  // texts.
  static std::shared_ptr<DBFighterInfo> Create(int _primaryKey);
  bool Init();
  bool Init(int _primaryKey);
  std::string ToString() const;
};
