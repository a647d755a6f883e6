/*
 * Describes the creature catalogue table to the db layer. The struct holds the values of one row,
 * and Columns() ties each column name to the member that stores it. The two GetDBProductInfo
 * overloads then pass a filled row on as a catalogue model.
 */
#pragma once

#include <memory>
#include <tuple>

#include "src/data/db/Column.h"

class DBProductInfo;

// One row of the table "product_info", field for field in column order.
struct product_info {
  int productid{};
  // Spelled like the column string in Columns(); changing that string alone would ask the table
  // for a different column.
  int catergoryid{};
  db::Text product_name{};
  int level{};
  int elementid{};
  int rarity{};
  int star{};
  int tier{};
  int pieces{};
  // Prices are text, unlike the integer columns around them, so they need parsing before any
  // arithmetic.
  db::Text buy_price{};
  db::Text sell_price{};
  db::Text levelup_price{};
  int sound{};
  db::Text description{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // The catalogue model of this row: a new one, or this row copied into a given one.
  std::shared_ptr<DBProductInfo> GetDBProductInfo() const;
  void GetDBProductInfo(DBProductInfo& productInfo) const;
  static constexpr const char* kTable = "product_info";
  // Names and members are paired by hand: a new column needs a member above and an entry here, at
  // the same position in both to keep the column order.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("productid", &product_info::productid),
        db::Col("catergoryid", &product_info::catergoryid),
        db::Col("product_name", &product_info::product_name),
        db::Col("level", &product_info::level), db::Col("elementid", &product_info::elementid),
        db::Col("rarity", &product_info::rarity), db::Col("star", &product_info::star),
        db::Col("tier", &product_info::tier), db::Col("pieces", &product_info::pieces),
        db::Col("buy_price", &product_info::buy_price),
        db::Col("sell_price", &product_info::sell_price),
        db::Col("levelup_price", &product_info::levelup_price),
        db::Col("sound", &product_info::sound), db::Col("description", &product_info::description),
        db::Col("c1", &product_info::c1), db::Col("c2", &product_info::c2),
        db::Col("c3", &product_info::c3), db::Col("c4", &product_info::c4),
        db::Col("c5", &product_info::c5), db::Col("c6", &product_info::c6),
        db::Col("c7", &product_info::c7), db::Col("c8", &product_info::c8),
        db::Col("c9", &product_info::c9));
  }
};
