#pragma once

#include <memory>
#include <string>

#include "src/data/farms/DBFarmInfo.h"
#include "src/data/farms/DBMyFarm.h"
#include "src/data/farms/FoodDataFactor.h"

// A farm tile location (the shop passes 0, 0).
struct FarmTile {
  float x = 0;
  float y = 0;
};

// One placed farm: its row, its definition and its factors. The run's list AppDelegate::allFarmData
// holds the farms bought since the app started.
class FarmData {
 public:
  DBMyFarm myFarm;
  std::shared_ptr<DBFarmInfo> farmInfo;
  FoodDataFactor foodDataFactor;

  static std::shared_ptr<FarmData> Create();
  // A model of the newest stored farm of that farm type (the argument is matched against
  // my_farm.farm_id).
  static std::shared_ptr<FarmData> Create(int my_farm_id);
  bool Init(int my_farm_id);

  // Stores a new farm of that definition at the tile (truncated toward zero) and appends its
  // model to AppDelegate::allFarmData; the new my_farmid, or 0 (nothing stored) for an id the
  // catalogue does not have. Payment is the caller's business.
  static int CreateFarmInDatabase(int farmid, FarmTile createTileLocation);
  // The farm shop's purchase: charges `price` (a resource list) and creates the farm in one
  // transaction. The new my_farmid, or 0 when nothing was bought (unknown farm, a price the wallet
  // cannot pay or cannot read, a failed write); nothing is charged then.
  static int BuyFarm(int farmid, FarmTile createTileLocation, const std::string& price);
  static void AddFarmData(int my_farmid);
  // Rebuilds AppDelegate::allFarmData from every stored farm of the village screen, oldest first.
  static void ReloadFarmData();

  // Village-scene hooks; the village scene of farms is not part of the game.
  void LoadFarmObject();
  void LoadFarm(int objectAtIndex);
  void RestoreFarm();

  // This farm's factors applied to another definition (integers, 32-bit float arithmetic).
  int FoodValueForFoodInfo(const DBFarmInfo& foodInfo) const;
  int BuyPriceForFoodInfo(const DBFarmInfo& foodInfo) const;
  int ExperienceForFoodInfo(const DBFarmInfo& foodInfo) const;

 private:
  void LoadFrom(const DBMyFarm& row);
};
