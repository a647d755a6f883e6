#pragma once

#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

class DBProductsLandInfo;

// A land the player placed (player file, table "my_products_land"), with the creatures on it.
class DBMyProductsLand {
 public:
  int my_product_landid = 0;
  int product_landid = 0;  // the products_land definition
  db::Text my_productid;   // "0" for none, else my_productid values joined by ","
  int screenid = 0;
  int timestamp = 0;
  int tilex = 0;
  int tiley = 0;
  int land_level = 0;
  db::Text last_time_coin_collection;  // creation time, Unix seconds in decimal
  db::Text product_limit;              // column c2
  db::Text c3, c4, c5, c6;

  static constexpr auto Fields() {
    return std::make_tuple(
        &DBMyProductsLand::my_product_landid, &DBMyProductsLand::product_landid,
        &DBMyProductsLand::my_productid, &DBMyProductsLand::screenid, &DBMyProductsLand::timestamp,
        &DBMyProductsLand::tilex, &DBMyProductsLand::tiley, &DBMyProductsLand::land_level,
        &DBMyProductsLand::last_time_coin_collection, &DBMyProductsLand::product_limit,
        &DBMyProductsLand::c3, &DBMyProductsLand::c4, &DBMyProductsLand::c5, &DBMyProductsLand::c6);
  }

  static DBMyProductsLand Create() { return DBMyProductsLand{}; }
  // The row with that my_product_landid (last row wins); empty when there is none.
  static DBMyProductsLand Create(int primarykey);

  // Stores the new my_product_landid in the model.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  static void DeleteDatabase(int primarykey);

  // Every placed land, in the order the database returns them.
  static std::vector<DBMyProductsLand> AllActiveProductLands();
  // The definitions of the placed lands of one element, one entry per placed land.
  static std::vector<DBProductsLandInfo> allActiveProductLandsWithElementId(int elementId);
};
