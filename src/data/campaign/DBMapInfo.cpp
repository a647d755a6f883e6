/*
 * Looks up campaign maps in a catalogue that is filled from the game data on first use and shared
 * for the run. The category and id lookups scan that list, and an id it lacks falls through to a
 * query on the player file.
 */
#include "src/data/campaign/DBMapInfo.h"

#include <spdlog/spdlog.h>

#include "src/data/campaign/map_info.h"
#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"

const DBMapInfo::List& DBMapInfo::GetAllMapInfo() {
  auto& list = db::Catalogue<DBMapInfo>::Items();
  // An empty list counts as not loaded, so the query repeats until it yields a row.
  if (!list.empty()) return list;
  db::Select<map_info>()
      .OrderBy(&map_info::map_id)
      .ForEach(DatabaseManager::GameData(), [&](const map_info& row) {
        auto model = std::make_shared<DBMapInfo>();
        db::RowToModel(row, *model);
        list.push_back(std::move(model));
      });
  return list;
}

DBMapInfo::List DBMapInfo::GetAllMapInfo(int _battleType) {
  List out;
  for (const auto& map : GetAllMapInfo())
    if (map->category == _battleType) out.push_back(map);
  return out;
}

std::shared_ptr<DBMapInfo> DBMapInfo::GetMapInfo(int _map_id) {
  for (const auto& map : GetAllMapInfo())
    if (map->map_id == _map_id) return map;
  spdlog::warn("[campaign] map {} is not in the catalogue", _map_id);
  // The result is never null, but its map_id can differ from the one asked for; MapData::LoadData
  // compares the two to detect an unknown map. The object is not cached.
  return std::make_shared<DBMapInfo>(Create(_map_id));
}

DBMapInfo DBMapInfo::Create() {
  DBMapInfo model;
  model.Init();
  return model;
}

bool DBMapInfo::Init() {
  SetDefaultValue();
  return true;
}

void DBMapInfo::SetDefaultValue() {
  db::SetDefaults(*this);
}

DBMapInfo DBMapInfo::Create(int primarykey) {
  DBMapInfo model;
  model.Init(primarykey);
  return model;
}

bool DBMapInfo::Init(int primarykey) {
  db::ReadInto(DatabaseManager::Player(),
               db::Select<map_info>().Where(&map_info::map_id, primarykey), *this);
  return true;
}
