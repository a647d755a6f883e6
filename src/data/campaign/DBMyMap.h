#pragma once

#include <optional>
#include <tuple>

#include "src/data/db/Column.h"

// The player's progress row of one campaign map (player file, table "my_map").
class DBMyMap {
 public:
  int my_mapid = 0;
  int map_id = 0;
  int is_unlock = 0;  // 1 when the map is open
  int is_claim = 0;   // 1 when every battle of the map has been won
  int number_of_play = 0;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBMyMap::my_mapid, &DBMyMap::map_id, &DBMyMap::is_unlock,
                           &DBMyMap::is_claim, &DBMyMap::number_of_play, &DBMyMap::c1, &DBMyMap::c2,
                           &DBMyMap::c3, &DBMyMap::c4, &DBMyMap::c5, &DBMyMap::c6, &DBMyMap::c7,
                           &DBMyMap::c8, &DBMyMap::c9);
  }

  static DBMyMap Create() { return DBMyMap{}; }
  bool Init() { return true; }
  // The row whose my_mapid (isMyMapId) or map_id equals primarykey, the last one winning; with no
  // row every field stays unset (my_mapid 0).
  static DBMyMap Create(int primarykey, bool isMyMapId);
  bool Init(int primarykey, bool isMyMapId);

  // Stores the new my_mapid in the model.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  void DeleteDatabase(int primarykey) const;

  // The last row in table order that is still locked; none when every map is open.
  static std::optional<DBMyMap> GetNextUnlockMyMap();
};
