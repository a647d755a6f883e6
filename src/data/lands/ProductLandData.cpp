/*
 * Manages the placed lands held in AppDelegate's list together with their database rows. A
 * purchase pays, inserts the row and appends the loaded land inside one transaction, and undoes
 * the in-memory changes if a step throws. Creatures are assigned by editing a comma-separated id
 * list on the land's row, which is also searched to find a creature's land. Reloading rebuilds the
 * whole list from the database.
 */
#include "src/data/lands/ProductLandData.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Select.h"
#include "src/data/db/Transaction.h"
#include "src/data/lands/my_products_land.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/ResourcesData.h"

namespace {

constexpr int kNoElement = -1;
// Written to new lands and used as the filter on reload; the two must agree, or a new land would
// be absent after a reload.
constexpr int kLandScreen = 0;

}  // namespace

std::shared_ptr<ProductLandData> ProductLandData::create() {
  return std::make_shared<ProductLandData>();
}

std::shared_ptr<ProductLandData> ProductLandData::create(int myProductLandId) {
  auto model = std::make_shared<ProductLandData>();
  model->init(myProductLandId);
  return model;
}

// The placed land must be read first, as it supplies the definition's id. Returns true even when
// no row was found.
bool ProductLandData::init(int myProductLandId) {
  myProductLand = DBMyProductsLand::Create(myProductLandId);
  productLandInfo = DBProductsLandInfo::Create(myProductLand.product_landid);
  return true;
}

// Stores the land without charging for it and returns its new id; BuyProductLand adds the payment.
int ProductLandData::CreateProductLandInDatabase(int product_landid, LandTile createTileLocation) {
  const DBProductsLandInfo info = DBProductsLandInfo::Create(product_landid);
  if (info.products_landid == 0)
    spdlog::warn("[lands] land {} has no definition; it is stored with definition 0",
                 product_landid);
  const auto now = AppDelegate::GetTime();
  DBMyProductsLand row;
  row.product_landid = info.products_landid;
  row.timestamp = 0;
  // The fraction is dropped toward zero: 3.7 becomes 3 and -0.5 becomes 0.
  row.tilex = static_cast<int>(std::trunc(createTileLocation.x));
  row.tiley = static_cast<int>(std::trunc(createTileLocation.y));
  row.land_level = 1;
  row.my_productid = std::string("0");
  row.last_time_coin_collection = std::to_string(now);
  // A land without an element leaves product_limit unset instead of storing "0".
  if (info.elementid != kNoElement) row.product_limit = std::string("0");
  row.c3 = row.c4 = row.c5 = row.c6 = std::string("0");
  row.screenid = kLandScreen;
  row.InsertIntoDatabase();
  // This must follow the insert, which supplies the id and the row that the new object is read
  // from.
  AddProductLandData(row.my_product_landid);
  return row.my_product_landid;
}

// Returns the new land's id, or 0 when the definition is unknown, the payment is refused or a step
// throws.
int ProductLandData::BuyProductLand(int product_landid, LandTile createTileLocation,
                                    const std::string& price) {
  // Checked before paying, because the creation step would accept an unknown land and store it
  // with definition 0.
  if (DBProductsLandInfo::Create(product_landid).products_landid == 0) {
    spdlog::error("[lands] land {} has no definition; nothing is bought", product_landid);
    return 0;
  }
  auto& lands = AppDelegate::sharedManager().allProductLandData;
  // Remembered so that a failure after the land was appended can remove it from the list again.
  const std::size_t before = lands.size();
  auto& wallet = ResourcesData::sharedManager();
  try {
    db::Transaction tx(DatabaseManager::Player());
    // A refused payment leaves before any land is written and without a commit.
    if (!wallet.AddResourceToBuy(price)) return 0;
    // The optional hook runs between payment and insert; a std::exception it throws takes the same
    // failure path as a database error.
    if (const auto& step = ProductHooks::Current().writeStep) step("paid");
    const int id = CreateProductLandInDatabase(product_landid, createTileLocation);
    tx.Commit();
    return id;
  } catch (const std::exception& e) {
    spdlog::error("[lands] purchase of land {} failed, nothing charged: {}", product_landid,
                  e.what());
    // The minimum keeps resize from growing the list, which would append null lands if it had
    // become shorter in the meantime.
    lands.resize(std::min(lands.size(), before));
    // The transaction object is already destroyed when this handler runs, so the wallet is
    // reloaded from the database after the purchase has ended.
    wallet.LoadData();
    return 0;
  }
}

void ProductLandData::AddProductLandData(int my_product_landId) {
  auto model = create(my_product_landId);
  AppDelegate::sharedManager().allProductLandData.push_back(model);
  model->LoadProductLandObject();
}

// Objects are created anew, so pointers taken from the list earlier no longer refer to its
// entries. Unlike AddProductLandData, this does not call LoadProductLandObject.
void ProductLandData::ReloadProductLandData() {
  auto& list = AppDelegate::sharedManager().allProductLandData;
  list.clear();
  db::Select<my_products_land>()
      .Where(&my_products_land::screenid, kLandScreen)
      .ForEach(DatabaseManager::Player(),
               [&](const my_products_land& row) { list.push_back(create(row.my_product_landid)); });
}

// Both arguments are positions in AppDelegate's lists, not database ids. A negative one is ignored
// silently, while one past the end is logged.
void ProductLandData::AddProductInProductLand(int productObjectAtIndex, int landObjectAtIndex) {
  if (productObjectAtIndex < 0 || landObjectAtIndex < 0) return;
  auto& app = AppDelegate::sharedManager();
  const auto land = static_cast<std::size_t>(landObjectAtIndex);
  const auto product = static_cast<std::size_t>(productObjectAtIndex);
  // The order matters: bounds are tested before indexing, and pointers before they are followed.
  if (land >= app.allProductLandData.size() || product >= app.allProductData.size() ||
      !app.allProductLandData[land] || !app.allProductData[product] ||
      !app.allProductData[product]->myProduct) {
    spdlog::warn("[lands] no land {} or creature {} to place", landObjectAtIndex,
                 productObjectAtIndex);
    return;
  }
  auto& row = app.allProductLandData[land]->myProductLand;
  const std::string id = std::to_string(app.allProductData[product]->myProduct->my_productid);
  // "0" marks an empty land and must be replaced, not extended: creature 12 turns "0" into "12",
  // then creature 15 makes it "12,15".
  if (!row.my_productid || *row.my_productid == "0") {
    row.my_productid = id;
  } else {
    row.my_productid = *row.my_productid + "," + id;
  }
  row.UpdateDatabase();
}

// Returns the first land in list order that names the creature, or null when none does or the
// creature has no stored row.
std::shared_ptr<ProductLandData> ProductLandData::GetProductLandData(
    const ProductData& productData) {
  if (!productData.myProduct) return nullptr;
  const int wanted = productData.myProduct->my_productid;
  for (const auto& land : AppDelegate::sharedManager().allProductLandData) {
    if (!land) continue;
    // Ids are compared whole after splitting; a plain text search for 7 would also hit "17".
    const auto ids = AppDelegate::ComponentsSeparatedByString(
        land->myProductLand.my_productid.value_or(""), ",");
    for (const auto& part : ids) {
      const auto id = StringParse::ToInt(part);
      if (!id) {
        spdlog::warn("[lands] land {} lists \"{}\", not a creature id",
                     land->myProductLand.my_product_landid, part);
        // A damaged entry is skipped so that the remaining ids of the land are still searched.
        continue;
      }
      if (*id == wanted) return land;
    }
  }
  return nullptr;
}

void ProductLandData::LoadProductLandObject() {
  if (!AppDelegate::sharedManager().isGameNodeLoaded) return;
}

void ProductLandData::LoadProductLand(int objectAtIndex) {}

void ProductLandData::RestoreProductLand() {
  for ([[maybe_unused]] const auto& land : AppDelegate::sharedManager().allProductLandData) {
  }
}
