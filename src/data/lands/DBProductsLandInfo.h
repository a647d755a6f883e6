#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// A land definition (player file, table "products_land", read only): a village plot of an element
// with its price and required level. The definitions are read once per run, by level_id, and
// handed out shared; their names are also the Sniper mode's map names.
class DBProductsLandInfo {
 public:
  int products_landid = 0;
  int elementid = 0;  // the land's element; -1 a land without element
  db::Text land_name;
  int build_time = 0;
  int level_id = 0;  // user level required to buy
  int buy_coins = 0;
  int buy_bucks = 0;
  int sell_coins = 0;
  int sell_bucks = 0;
  int tilex = 0;
  int tiley = 0;
  int product_limit = 0;  // creatures the land takes (shown, not enforced)
  int experience = 0;
  int capacity = 0;             // column c1
  int product_land_update = 0;  // column c2
  db::Text c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBProductsLandInfo::products_landid, &DBProductsLandInfo::elementid,
                           &DBProductsLandInfo::land_name, &DBProductsLandInfo::build_time,
                           &DBProductsLandInfo::level_id, &DBProductsLandInfo::buy_coins,
                           &DBProductsLandInfo::buy_bucks, &DBProductsLandInfo::sell_coins,
                           &DBProductsLandInfo::sell_bucks, &DBProductsLandInfo::tilex,
                           &DBProductsLandInfo::tiley, &DBProductsLandInfo::product_limit,
                           &DBProductsLandInfo::experience, &DBProductsLandInfo::capacity,
                           &DBProductsLandInfo::product_land_update, &DBProductsLandInfo::c3,
                           &DBProductsLandInfo::c4, &DBProductsLandInfo::c5,
                           &DBProductsLandInfo::c6, &DBProductsLandInfo::c7,
                           &DBProductsLandInfo::c8, &DBProductsLandInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBProductsLandInfo>>;

  // Every definition by level_id ascending, whatever its element (the cache itself).
  static const List& AllProductsLand();
  // The cached definitions of one element, in cache order.
  static List allProductsLandWithElement(int elementId);

  static DBProductsLandInfo Create() { return DBProductsLandInfo{}; }
  // The definition with that products_landid (last row wins); empty when there is none.
  static DBProductsLandInfo Create(int primarykey);
};
