/*
 * Moves map progress rows between the player file and plain models, without a cache. A lookup that
 * finds nothing still returns true and leaves my_mapid 0, which MapData takes as the cue to insert
 * a new row.
 */
#include "src/data/campaign/DBMyMap.h"

#include "src/data/campaign/my_map.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"

DBMyMap DBMyMap::Create(int primarykey, bool isMyMapId) {
  DBMyMap model;
  model.Init(primarykey, isMyMapId);
  return model;
}

bool DBMyMap::Init(int primarykey, bool isMyMapId) {
  auto select = db::Select<my_map>();
  if (isMyMapId) {
    select.Where(&my_map::my_mapid, primarykey);
  } else {
    select.Where(&my_map::map_id, primarykey);
  }
  db::ReadInto(DatabaseManager::Player(), select, *this);
  return true;
}

void DBMyMap::InsertIntoDatabase() {
  my_mapid = db::InsertModel<my_map>(DatabaseManager::Player(), *this);
}

void DBMyMap::UpdateDatabase() const {
  db::UpdateModel<my_map>(DatabaseManager::Player(), *this);
}

void DBMyMap::DeleteDatabase(int primarykey) const {
  db::Table<my_map>::Delete(DatabaseManager::Player(), primarykey);
}

std::optional<DBMyMap> DBMyMap::GetNextUnlockMyMap() {
  std::optional<DBMyMap> found;
  db::Select<my_map>().ForEach(DatabaseManager::Player(), [&](const my_map& row) {
    if (row.is_unlock != 0) return;
    // Each further locked row replaces the model from the one before, starting from a fresh object
    // so that no field carries over. With is_unlock values 1, 0, 0 the third row is returned.
    found.emplace();
    db::RowToModel(row, *found);
  });
  return found;
}
