#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// A campaign map of the game-data file. The campaign is the maps of category 1 in ascending
// `map_id`. The catalogue is read once per run and handed out shared: a lookup returns the cached
// object itself.
class DBMapInfo {
 public:
  int map_id = 0;
  db::Text map_name;
  int category = 0;  // battle type of the map; the campaign is 1
  db::Text probability;
  db::Text reward_value;
  db::Text time_revive;
  db::Text reward_product;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBMapInfo::map_id, &DBMapInfo::map_name, &DBMapInfo::category,
                           &DBMapInfo::probability, &DBMapInfo::reward_value,
                           &DBMapInfo::time_revive, &DBMapInfo::reward_product, &DBMapInfo::c1,
                           &DBMapInfo::c2, &DBMapInfo::c3, &DBMapInfo::c4, &DBMapInfo::c5,
                           &DBMapInfo::c6, &DBMapInfo::c7, &DBMapInfo::c8, &DBMapInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBMapInfo>>;

  // Every map, ascending map_id (the cache itself, filled when empty).
  static const List& GetAllMapInfo();
  // The cached maps of one category, in cache order (a new list of the shared objects).
  static List GetAllMapInfo(int _battleType);
  // The cached map with that id; a map the catalogue lacks is read from the player file's copy of
  // the table (empty when that has none either).
  static std::shared_ptr<DBMapInfo> GetMapInfo(int _map_id);

  // A model with the defaults (ids 0, texts "0").
  static DBMapInfo Create();
  bool Init();
  void SetDefaultValue();

  // A model read by map_id from the player file's "map_info" (no defaults; last row wins).
  static DBMapInfo Create(int primarykey);
  bool Init(int primarykey);
};
