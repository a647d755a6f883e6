/*
 * Serves creature definitions from one shared list, filled from the game data when it is found
 * empty. Lookups walk that list, and the filters copy matching pointers into a new list, so they
 * share the cached models and keep the ascending level order. The shop and jigsaw filters also ask
 * ProductData what the player owns, so their results change during play.
 */
#include "src/data/products/DBProductInfo.h"

#include <string>

#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/RowLog.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/product_info.h"

namespace {

// Rows above level 47 are not loaded, so lookups treat their ids as unknown. The market and jigsaw
// limits meet without a gap: 40 and below, 41 and above.
constexpr int kHighestLoadedLevel = 47;
constexpr int kHighestMarketLevel = 40;
constexpr int kLowestJigsawLevel = 41;

template <class Pred>
DBProductInfo::List Filter(Pred pred) {
  DBProductInfo::List out;
  for (const auto& item : DBProductInfo::GetAllProductInfo()) {
    if (pred(*item)) out.push_back(item);
  }
  return out;
}

struct NotBuyList {
  DBProductInfo::List items;
};

}  // namespace

DBProductInfo::List& DBProductInfo::allNotBuyProduct() {
  return core::ProcessSingleton<NotBuyList>::Get().items;
}

DBProductInfo::List& DBProductInfo::GetAllProductInfo() {
  auto& list = db::Catalogue<DBProductInfo>::Items();
  // An empty list counts as not loaded, so a query that finds no rows is run again at the next
  // call.
  if (!list.empty()) return list;
  db::Select<product_info>()
      .WhereAtMost(&product_info::level, kHighestLoadedLevel)
      .OrderBy(&product_info::level)
      .ForEach(DatabaseManager::GameData(),
               [&](const product_info& row) { list.push_back(row.GetDBProductInfo()); });
  return list;
}

std::shared_ptr<DBProductInfo> DBProductInfo::FindProductInfo(int _productId) {
  for (const auto& item : GetAllProductInfo()) {
    if (item->productid == _productId) return item;
  }
  return nullptr;
}

// Never returns null, but the entry may have another id than the one asked for; callers that care
// must compare productid.
std::shared_ptr<DBProductInfo> DBProductInfo::GetProductInfo(int _productId) {
  if (auto found = FindProductInfo(_productId)) return found;
  if (auto start = FindProductInfo(AppDelegate::sharedManager().startProductId)) return start;
  return Create();
}

// An owned creature above level 40 joins the list: one of level 45 appears only once a hatched one
// is owned, as IsMyProduct does not count eggs.
DBProductInfo::List DBProductInfo::GetAllStoreProductsInfo() {
  return Filter([](const DBProductInfo& p) {
    return p.level <= kHighestMarketLevel || ProductData::IsMyProduct(p.productid);
  });
}

// The complement of the shop list: a loaded creature is in exactly one of the two, and leaves this
// one when a hatched one is owned.
DBProductInfo::List DBProductInfo::GetAllJigsawProductsInfo() {
  return Filter([](const DBProductInfo& p) {
    return p.level >= kLowestJigsawLevel && p.level <= kHighestLoadedLevel &&
           !ProductData::IsMyProduct(p.productid);
  });
}

// _level is an upper limit here and in the two filters below, not an exact match.
DBProductInfo::List DBProductInfo::GetElementaLALLProducts(int _elementId, int _level) {
  return Filter(
      [&](const DBProductInfo& p) { return p.elementid == _elementId && p.level <= _level; });
}

DBProductInfo::List DBProductInfo::GetStarAllProducts(int _star, int _level) {
  return Filter([&](const DBProductInfo& p) { return p.star == _star && p.level <= _level; });
}

DBProductInfo::List DBProductInfo::GetElementalWithStarALLProducts(int _elementId, int _star,
                                                                   int _level) {
  return Filter([&](const DBProductInfo& p) {
    return p.elementid == _elementId && p.star == _star && p.level <= _level;
  });
}

DBProductInfo::List DBProductInfo::GetRarityAllProducts(int _rarity) {
  return Filter([&](const DBProductInfo& p) { return p.rarity == _rarity; });
}

std::shared_ptr<DBProductInfo> DBProductInfo::Create() {
  auto model = std::make_shared<DBProductInfo>();
  model->Init();
  return model;
}

std::shared_ptr<DBProductInfo> DBProductInfo::Create(int) {
  return std::make_shared<DBProductInfo>();
}

bool DBProductInfo::Init() {
  db::SetDefaults(*this);
  return true;
}

void DBProductInfo::showProductInfo() const {
  db::LogModel<product_info>(*this, {{"c1", "adult_time"},
                                     {"c2", "fusionCreation"},
                                     {"c3", "collect_coins_amount"},
                                     {"c4", "collect_coins_time"}});
}
