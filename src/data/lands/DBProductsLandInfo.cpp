/*
 * Reads land definitions from the player database in two ways: the list methods share one cache
 * filled on first use, while Create queries the table and returns a separate copy.
 */
#include "src/data/lands/DBProductsLandInfo.h"

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/lands/products_land.h"

const DBProductsLandInfo::List& DBProductsLandInfo::AllProductsLand() {
  auto& list = db::Catalogue<DBProductsLandInfo>::Items();
  if (!list.empty()) return list;
  db::Select<products_land>()
      .OrderBy(&products_land::level_id)
      .ForEach(DatabaseManager::Player(), [&](const products_land& row) {
        auto model = std::make_shared<DBProductsLandInfo>();
        db::RowToModel(row, *model);
        list.push_back(std::move(model));
      });
  return list;
}

DBProductsLandInfo::List DBProductsLandInfo::allProductsLandWithElement(int elementId) {
  List out;
  // The result shares its objects with the cache, so changing one changes the definition for
  // everyone.
  for (const auto& land : AllProductsLand())
    if (land->elementid == elementId) out.push_back(land);
  return out;
}

// A missing id leaves products_landid at 0, which callers test to detect an unknown land.
DBProductsLandInfo DBProductsLandInfo::Create(int primarykey) {
  DBProductsLandInfo model;
  db::ReadInto(DatabaseManager::Player(),
               db::Select<products_land>().Where(&products_land::products_landid, primarykey),
               model);
  return model;
}
