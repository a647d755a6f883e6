/*
 * Describes a my_fighter row to the db layer and offers conversion to and from the DBMyFighter
 * model. The fields hold the values, while Columns ties them to the table's column names.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// A forward declaration is enough, since the model is only passed by reference here; the source
// file includes its full type.
class DBMyFighter;

// One row of the table "my_fighter", field for field in column order.
struct my_fighter {
  int my_fighterid{};
  int my_productid{};
  int productid{};
  int battleid{};
  db::Text fighter_name{};
  int fighter_level{};
  int power{};
  int attack{};
  int defence{};
  // Stored without defence: FighterAttributes adds the model's defence to its health for battle,
  // so writing the battle value back here would count defence twice on the next read.
  int health{};
  int speed{};
  db::Text skills{};
  int energy{};
  int ownership{};
  db::Text team_info{};
  int winloose_count{};
  db::Text equipment{};
  int locked{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // A row made from a model (Init fills this row from it), and this row copied into a model.
  static my_fighter Create(const DBMyFighter& myFighter);
  // Overwrites every field, so values set on the row beforehand are lost.
  bool Init(const DBMyFighter& myFighter);
  // Writes into the caller's model and leaves this row unchanged.
  void GetMyFighter(DBMyFighter& myFighter) const;
  static constexpr const char* kTable = "my_fighter";
  // Fields and entries must be kept in step: an int column paired with the wrong int member
  // compiles and mixes up the data.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_fighterid", &my_fighter::my_fighterid),
        db::Col("my_productid", &my_fighter::my_productid),
        db::Col("productid", &my_fighter::productid), db::Col("battleid", &my_fighter::battleid),
        db::Col("fighter_name", &my_fighter::fighter_name),
        db::Col("fighter_level", &my_fighter::fighter_level), db::Col("power", &my_fighter::power),
        db::Col("attack", &my_fighter::attack), db::Col("defence", &my_fighter::defence),
        db::Col("health", &my_fighter::health), db::Col("speed", &my_fighter::speed),
        db::Col("skills", &my_fighter::skills), db::Col("energy", &my_fighter::energy),
        db::Col("ownership", &my_fighter::ownership), db::Col("team_info", &my_fighter::team_info),
        db::Col("winloose_count", &my_fighter::winloose_count),
        db::Col("equipment", &my_fighter::equipment), db::Col("locked", &my_fighter::locked),
        db::Col("c1", &my_fighter::c1), db::Col("c2", &my_fighter::c2),
        db::Col("c3", &my_fighter::c3), db::Col("c4", &my_fighter::c4),
        db::Col("c5", &my_fighter::c5), db::Col("c6", &my_fighter::c6),
        db::Col("c7", &my_fighter::c7), db::Col("c8", &my_fighter::c8),
        db::Col("c9", &my_fighter::c9));
  }
};
