#pragma once

#include <memory>
#include <vector>

#include "src/data/db/Column.h"

// A creature species (table product_info of the game data). The cache allProductInfo holds the rows
// of level 47 or less ordered by level and is handed out itself: callers share the list and its
// models.
class DBProductInfo {
 public:
  // Fields, in column order (product_info).
  int productid{};
  int catergoryid{};
  db::Text product_name{};
  int level{};
  int elementid{};
  int rarity{};
  int star{};
  int tier{};
  int pieces{};
  db::Text buy_price{};
  db::Text sell_price{};
  db::Text levelup_price{};
  int sound{};
  db::Text description{};
  db::Text adult_time{};            // column c1
  db::Text fusionCreation{};        // column c2
  db::Text collect_coins_amount{};  // column c3
  db::Text collect_coins_time{};    // column c4
  db::Text weapon{};                // column c5
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // The fields in column order, for copies to and from a product_info row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBProductInfo::productid, &DBProductInfo::catergoryid, &DBProductInfo::product_name,
        &DBProductInfo::level, &DBProductInfo::elementid, &DBProductInfo::rarity,
        &DBProductInfo::star, &DBProductInfo::tier, &DBProductInfo::pieces,
        &DBProductInfo::buy_price, &DBProductInfo::sell_price, &DBProductInfo::levelup_price,
        &DBProductInfo::sound, &DBProductInfo::description, &DBProductInfo::adult_time,
        &DBProductInfo::fusionCreation, &DBProductInfo::collect_coins_amount,
        &DBProductInfo::collect_coins_time, &DBProductInfo::weapon, &DBProductInfo::c6,
        &DBProductInfo::c7, &DBProductInfo::c8, &DBProductInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBProductInfo>>;

  static List& GetAllProductInfo();
  // A list of the catalogue's own, empty for the whole run: the creatures the player does not own
  // are ProductData::GetAllNotBuyProduct().
  static List& allNotBuyProduct();
  // The cached entry of that id; else the starting creature's; else a default entry (productid 0).
  static std::shared_ptr<DBProductInfo> GetProductInfo(int _productId);
  // The cached entry of that id, or null: for callers that must not take the fallback.
  static std::shared_ptr<DBProductInfo> FindProductInfo(int _productId);
  static List GetAllStoreProductsInfo();
  static List GetAllJigsawProductsInfo();
  static List GetElementaLALLProducts(int _elementId, int _level);
  static List GetStarAllProducts(int _star, int _level);
  static List GetElementalWithStarALLProducts(int _elementId, int _star, int _level);
  static List GetRarityAllProducts(int _rarity);

  static std::shared_ptr<DBProductInfo> Create();
  // Reads nothing: integers 0, texts absent.
  static std::shared_ptr<DBProductInfo> Create(int primaryKey);
  bool Init();
  bool Init(int primaryKey) { return true; }
  void showProductInfo() const;
};
