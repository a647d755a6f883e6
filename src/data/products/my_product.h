#pragma once

#include <tuple>

#include "src/data/db/Column.h"

class DBMyProduct;

// One row of the table "my_product", field for field in column order.
struct my_product {
  int my_productid{};
  int productid{};
  int screenid{};
  db::Text my_name{};
  int time_stamp{};
  int my_level{};
  int my_tier{};
  int my_pieces{};
  db::Text cost{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // A row made from a model (Init fills this row from it), and this row copied into a model.
  static my_product Create(const DBMyProduct& myProduct);
  bool Init(const DBMyProduct& myProduct);
  void GetMyProduct(DBMyProduct& myProduct) const;
  static constexpr const char* kTable = "my_product";
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("my_productid", &my_product::my_productid),
        db::Col("productid", &my_product::productid), db::Col("screenid", &my_product::screenid),
        db::Col("my_name", &my_product::my_name), db::Col("time_stamp", &my_product::time_stamp),
        db::Col("my_level", &my_product::my_level), db::Col("my_tier", &my_product::my_tier),
        db::Col("my_pieces", &my_product::my_pieces), db::Col("cost", &my_product::cost),
        db::Col("c1", &my_product::c1), db::Col("c2", &my_product::c2),
        db::Col("c3", &my_product::c3), db::Col("c4", &my_product::c4),
        db::Col("c5", &my_product::c5), db::Col("c6", &my_product::c6),
        db::Col("c7", &my_product::c7), db::Col("c8", &my_product::c8),
        db::Col("c9", &my_product::c9));
  }
};
