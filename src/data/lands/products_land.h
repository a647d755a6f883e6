/*
 * Maps a land definition to its table row in the same way as my_products_land: plain fields hold
 * the values, and Columns() ties each to a column name for generic database code. A placed land is
 * a separate row type that refers to its definition by number.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "products_land" of the player file: a land definition (c1 capacity, c2
// upgrade).
struct products_land {
  // The id is spelt products_landid here but product_landid in my_products_land, so code that
  // joins the two needs both spellings.
  int products_landid{};
  int elementid{};
  db::Text land_name{};
  int build_time{};
  int level_id{};
  int buy_coins{};
  int buy_bucks{};
  int sell_coins{};
  int sell_bucks{};
  int tilex{};
  int tiley{};
  int product_limit{};
  int experience{};
  // c1 and c2 are integers, while c3 to c9 are texts that can be absent.
  int c1{};
  int c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "products_land";
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("products_landid", &products_land::products_landid),
        db::Col("elementid", &products_land::elementid),
        db::Col("land_name", &products_land::land_name),
        db::Col("build_time", &products_land::build_time),
        db::Col("level_id", &products_land::level_id),
        db::Col("buy_coins", &products_land::buy_coins),
        db::Col("buy_bucks", &products_land::buy_bucks),
        db::Col("sell_coins", &products_land::sell_coins),
        db::Col("sell_bucks", &products_land::sell_bucks), db::Col("tilex", &products_land::tilex),
        db::Col("tiley", &products_land::tiley),
        db::Col("product_limit", &products_land::product_limit),
        db::Col("experience", &products_land::experience), db::Col("c1", &products_land::c1),
        db::Col("c2", &products_land::c2), db::Col("c3", &products_land::c3),
        db::Col("c4", &products_land::c4), db::Col("c5", &products_land::c5),
        db::Col("c6", &products_land::c6), db::Col("c7", &products_land::c7),
        db::Col("c8", &products_land::c8), db::Col("c9", &products_land::c9));
  }
};
