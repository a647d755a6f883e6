/*
 * Reads and writes the lands the player has placed, in the player database. The list methods first
 * collect the land ids and then load each land in full through Create, so they run at least one
 * query per land. Nothing is cached here, so each call sees the current table.
 */
#include "src/data/lands/DBMyProductsLand.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"
#include "src/data/lands/DBProductsLandInfo.h"
#include "src/data/lands/my_products_land.h"

namespace {

// Only the id column is selected; use these rows for their ids and take other fields from Create.
std::vector<my_products_land> PlacedLandIds() {
  return db::Table<my_products_land>::Raw(DatabaseManager::Player(),
                                          "SELECT my_product_landid FROM my_products_land");
}

}  // namespace

DBMyProductsLand DBMyProductsLand::Create(int primarykey) {
  DBMyProductsLand model;
  db::ReadInto(
      DatabaseManager::Player(),
      db::Select<my_products_land>().Where(&my_products_land::my_product_landid, primarykey),
      model);
  return model;
}

void DBMyProductsLand::InsertIntoDatabase() {
  // The model must keep the new id, since callers use it to find the land again.
  my_product_landid = db::InsertModel<my_products_land>(DatabaseManager::Player(), *this);
}

void DBMyProductsLand::UpdateDatabase() const {
  db::UpdateModel<my_products_land>(DatabaseManager::Player(), *this);
}

void DBMyProductsLand::DeleteDatabase(int primarykey) {
  db::Table<my_products_land>::Delete(DatabaseManager::Player(), primarykey);
}

std::vector<DBMyProductsLand> DBMyProductsLand::AllActiveProductLands() {
  std::vector<DBMyProductsLand> out;
  for (const auto& row : PlacedLandIds()) out.push_back(Create(row.my_product_landid));
  return out;
}

std::vector<DBProductsLandInfo> DBMyProductsLand::allActiveProductLandsWithElementId(
    int elementId) {
  std::vector<DBProductsLandInfo> out;
  for (const auto& row : PlacedLandIds()) {
    // The element is not part of the placed land, so its definition has to be read before the land
    // can be matched.
    const auto land = Create(row.my_product_landid);
    auto info = DBProductsLandInfo::Create(land.product_landid);
    if (info.elementid == elementId) out.push_back(std::move(info));
  }
  return out;
}
