/*
 * Maps a placed land between C++ and its database row: each field is a column, and Columns() pairs
 * the column names with member pointers so that generic table code can handle a row without
 * knowing its type.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "my_products_land" of the player file: a land the player placed (c2 product
// limit).
struct my_products_land {
  int my_product_landid{};
  int product_landid{};
  db::Text my_productid{};
  int screenid{};
  int timestamp{};
  int tilex{};
  int tiley{};
  int land_level{};
  db::Text last_time_coin_collection{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  static constexpr const char* kTable = "my_products_land";
  // Lists all fourteen fields by name; a field added to the struct but not here stays out of the
  // mapping and keeps its default, zero or absent text.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_product_landid", &my_products_land::my_product_landid),
        db::Col("product_landid", &my_products_land::product_landid),
        db::Col("my_productid", &my_products_land::my_productid),
        db::Col("screenid", &my_products_land::screenid),
        db::Col("timestamp", &my_products_land::timestamp),
        db::Col("tilex", &my_products_land::tilex), db::Col("tiley", &my_products_land::tiley),
        db::Col("land_level", &my_products_land::land_level),
        db::Col("last_time_coin_collection", &my_products_land::last_time_coin_collection),
        db::Col("c2", &my_products_land::c2), db::Col("c3", &my_products_land::c3),
        db::Col("c4", &my_products_land::c4), db::Col("c5", &my_products_land::c5),
        db::Col("c6", &my_products_land::c6));
  }
};
