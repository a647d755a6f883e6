/*
 * Loads the farm definitions from the game data on first use, keeps them in one shared list and
 * answers lookups by type or id from it. Create(int) stands apart: it queries the player file and
 * neither reads nor fills that list.
 */
#include "src/data/farms/DBFarmInfo.h"

#include <spdlog/spdlog.h>

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/farms/farm_info.h"
#include "src/core/Log.h"

const DBFarmInfo::List& DBFarmInfo::GetAllFarmInfo() {
  // The reference matters: rows are pushed into the shared list itself, so a later call finds it
  // filled and skips the query.
  auto& list = db::Catalogue<DBFarmInfo>::Items();
  if (!list.empty()) return list;
  db::Select<farm_info>().ForEach(DatabaseManager::GameData(), [&](const farm_info& row) {
    auto model = std::make_shared<DBFarmInfo>();
    db::RowToModel(row, *model);
    list.push_back(std::move(model));
  });
  return list;
}

DBFarmInfo::List DBFarmInfo::GetAllFarmInfo(int farmType) {
  List out;
  for (const auto& farm : GetAllFarmInfo())
    if (farm->farm_type == farmType) out.push_back(farm);
  return out;
}

std::shared_ptr<DBFarmInfo> DBFarmInfo::GetFarmInfo(int farmId) {
  for (const auto& farm : GetAllFarmInfo())
    if (farm->farm_id == farmId) return farm;
  spdlog::warn("[farms] farm {} is not in the catalogue", farmId);
  // A miss is not null; callers detect it by comparing farm_id with the id they asked for, as
  // FarmData::CreateFarmInDatabase does.
  return std::make_shared<DBFarmInfo>();
}

DBFarmInfo DBFarmInfo::Create(int primarykey) {
  DBFarmInfo model;
  db::Select<farm_info>()
      .Where(&farm_info::farm_id, primarykey)
      .ForEach(DatabaseManager::Player(), [&](const farm_info& row) {
        Log::L("-------1");
        db::RowToModel(row, model);
      });
  return model;
}
