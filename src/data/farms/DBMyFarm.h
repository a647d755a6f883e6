#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// A farm the player bought (player file, table "my_farm").
class DBMyFarm {
 public:
  int my_farmid = 0;
  int farm_id = 0;   // the farm_info definition (farm type)
  int screenid = 0;  // 1 for every farm the game creates
  int my_level = 0;
  int tilex = 0;
  int tiley = 0;
  int time_stamp = 0;
  int food_id = 0;
  int my_humanId = 0;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(
        &DBMyFarm::my_farmid, &DBMyFarm::farm_id, &DBMyFarm::screenid, &DBMyFarm::my_level,
        &DBMyFarm::tilex, &DBMyFarm::tiley, &DBMyFarm::time_stamp, &DBMyFarm::food_id,
        &DBMyFarm::my_humanId, &DBMyFarm::c1, &DBMyFarm::c2, &DBMyFarm::c3, &DBMyFarm::c4,
        &DBMyFarm::c5, &DBMyFarm::c6, &DBMyFarm::c7, &DBMyFarm::c8, &DBMyFarm::c9);
  }

  static DBMyFarm Create() { return DBMyFarm{}; }
  // The newest row whose farm_id (the farm type, not my_farmid) equals primarykey; an empty
  // model when there is none.
  static DBMyFarm Create(int primarykey);
  // The row with that my_farmid; an empty model when there is none.
  static DBMyFarm CreateByRowId(int my_farmid);

  // Stores the new my_farmid in the model.
  void InsertIntoDatabase();
  void UpdataDatabase() const;
  static void DeleteDatabase(int primarykey);
  static void DeleteAllDatabase();
};
