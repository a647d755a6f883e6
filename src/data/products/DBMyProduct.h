#pragma once

#include <array>
#include <memory>
#include <string>

#include "src/data/db/Column.h"

// An owned creature, hatched (my_level 1 or more) or an egg (my_level 0) (table my_product of the
// player file), with the level-up price table.
class DBMyProduct {
 public:
  // Fields, in column order (my_product).
  int my_productid{};
  int productid{};
  int screenid{};
  db::Text my_name{};
  int time_stamp{};
  int my_level{};
  int my_tier{};
  int my_pieces{};
  db::Text cost{};
  db::Text slot_info{};  // column c1
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // The fields in column order, for copies to and from a my_product row.
  static constexpr auto Fields() {
    return std::make_tuple(&DBMyProduct::my_productid, &DBMyProduct::productid,
                           &DBMyProduct::screenid, &DBMyProduct::my_name, &DBMyProduct::time_stamp,
                           &DBMyProduct::my_level, &DBMyProduct::my_tier, &DBMyProduct::my_pieces,
                           &DBMyProduct::cost, &DBMyProduct::slot_info, &DBMyProduct::c2,
                           &DBMyProduct::c3, &DBMyProduct::c4, &DBMyProduct::c5, &DBMyProduct::c6,
                           &DBMyProduct::c7, &DBMyProduct::c8, &DBMyProduct::c9);
  }

  static std::shared_ptr<DBMyProduct> Create();
  // Read by my_productid; no match leaves zeros and absent texts.
  static std::shared_ptr<DBMyProduct> Create(int primaryKey);
  bool Init();
  bool Init(int primaryKey);

  // Inserts a new row and copies the assigned my_productid into the model.
  void InsertIntoDatabase();
  void UpdateDatabase();
  static void DeleteDatabase(int primaryKey);
  static void DeleteAllDatabase();

  // The price of raising this creature from my_level to my_level + 1: "2,food;1,coins".
  std::string getUpdatePrice() const;
  static const std::array<std::string, 100>& updatePrice();
  void showDBMyProduct() const;
};
