#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// A farm definition of the game-data catalogue: name, kind, required level, price and food
// factors. The catalogue is read once per run in table order and handed out shared.
class DBFarmInfo {
 public:
  int farm_id = 0;
  db::Text farm_name;
  int farm_type = 0;  // the shop lists type 0 only
  int level_id = 0;   // user level required to buy
  int tilex = 0;
  int tiley = 0;
  db::Text buy_price;  // one resource pair, e.g. "1,500"
  db::Text buy_time;
  db::Text collect_amount;  // one resource pair; its amount is the food value
  int experience = 0;       // experience percentage of the price
  db::Text sell_price;
  db::Text farm_factor;  // percentages "time_food_price_exp", e.g. "100_120_90_100"
  db::Text update_info;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(
        &DBFarmInfo::farm_id, &DBFarmInfo::farm_name, &DBFarmInfo::farm_type, &DBFarmInfo::level_id,
        &DBFarmInfo::tilex, &DBFarmInfo::tiley, &DBFarmInfo::buy_price, &DBFarmInfo::buy_time,
        &DBFarmInfo::collect_amount, &DBFarmInfo::experience, &DBFarmInfo::sell_price,
        &DBFarmInfo::farm_factor, &DBFarmInfo::update_info, &DBFarmInfo::c1, &DBFarmInfo::c2,
        &DBFarmInfo::c3, &DBFarmInfo::c4, &DBFarmInfo::c5, &DBFarmInfo::c6, &DBFarmInfo::c7,
        &DBFarmInfo::c8, &DBFarmInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBFarmInfo>>;

  // Every definition, in table order (the cache itself, filled when empty).
  static const List& GetAllFarmInfo();
  // The cached definitions of one farm type, in cache order.
  static List GetAllFarmInfo(int farmType);
  // The cached definition with that id, else a new empty one (farm_id 0).
  static std::shared_ptr<DBFarmInfo> GetFarmInfo(int farmId);

  static DBFarmInfo Create() { return DBFarmInfo{}; }
  // A model read by farm_id from the player file's copy of the table (last row wins).
  static DBFarmInfo Create(int primarykey);
};
