/*
 * Caches the fighter_update table in id order on first use and searches it linearly. Both lookups
 * fill the cache through AllFighterUpdate and return the shared object, so a change to a result is
 * seen by later callers.
 */
#include "src/data/growth/DBFighterUpdate.h"

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/growth/fighter_update.h"

namespace {
DBFighterUpdate::List& Cache() {
  return db::Catalogue<DBFighterUpdate>::Items();
}
}  // namespace

void DBFighterUpdate::GetAllFighterUpdate() {
  auto& list = Cache();
  // An empty table leaves the cache empty, so the next call queries again.
  if (!list.empty()) return;
  db::Select<fighter_update>()
      .OrderBy(&fighter_update::fighter_update_id)
      .ForEach(DatabaseManager::GameData(), [&](const fighter_update& row) {
        auto model = std::make_shared<DBFighterUpdate>();
        db::RowToModel(row, *model);
        list.push_back(std::move(model));
      });
}

const DBFighterUpdate::List& DBFighterUpdate::AllFighterUpdate() {
  GetAllFighterUpdate();
  return Cache();
}

std::shared_ptr<DBFighterUpdate> DBFighterUpdate::Create(int _tier, int _rarity) {
  for (const auto& item : AllFighterUpdate()) {
    // The cache is in id order, so of duplicate rows the one with the lowest id wins.
    if (item->tier == _tier && item->rarity == _rarity) return item;
  }
  return nullptr;
}

std::shared_ptr<DBFighterUpdate> DBFighterUpdate::Create(int _primaryKey) {
  for (const auto& item : AllFighterUpdate()) {
    if (item->fighter_update_id == _primaryKey) return item;
  }
  return nullptr;
}
