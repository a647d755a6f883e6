#pragma once

#include <memory>
#include <string>

#include "src/data/lands/DBMyProductsLand.h"
#include "src/data/lands/DBProductsLandInfo.h"

class ProductData;

// A land tile location (the shop passes 0, 0).
struct LandTile {
  float x = 0;
  float y = 0;
};

// One placed land: its definition and its row. The run's list AppDelegate::allProductLandData
// holds the lands bought since the app started.
class ProductLandData {
 public:
  DBProductsLandInfo productLandInfo;
  DBMyProductsLand myProductLand;

  static std::shared_ptr<ProductLandData> create();
  static std::shared_ptr<ProductLandData> create(int myProductLandId);
  bool init(int myProductLandId);

  // Stores a new land of that definition at the tile (truncated toward zero) and appends its model
  // to AppDelegate::allProductLandData; the new my_product_landid. Payment is the caller's
  // business.
  static int CreateProductLandInDatabase(int product_landid, LandTile createTileLocation);
  // The land shop's purchase: charges `price` (a resource list) and creates the land in one
  // transaction. The new my_product_landid, or 0 when nothing was bought (no such definition, a
  // price the wallet cannot pay or cannot read, a failed write); nothing is charged then.
  static int BuyProductLand(int product_landid, LandTile createTileLocation,
                            const std::string& price);
  static void AddProductLandData(int my_product_landId);
  // Rebuilds AppDelegate::allProductLandData from every stored land of screen 0.
  static void ReloadProductLandData();
  // Places owned creature allProductData[productObjectAtIndex] on land
  // allProductLandData[landObjectAtIndex]; a negative or out-of-range index does nothing.
  static void AddProductInProductLand(int productObjectAtIndex, int landObjectAtIndex);
  // The first land of the run's list that holds the creature; none when no land holds it.
  static std::shared_ptr<ProductLandData> GetProductLandData(const ProductData& productData);

  // Village-scene hooks; the village scene of lands is not part of the game.
  void LoadProductLandObject();
  void LoadProductLand(int objectAtIndex);
  void RestoreProductLand();
};
