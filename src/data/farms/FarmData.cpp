/*
 * Buys, stores and reloads the player's farms and applies a farm's factors to prices, food and
 * experience. A purchase runs from BuyFarm through the wallet charge to CreateFarmInDatabase,
 * which inserts the row and appends a model to the shared list AppDelegate::allFarmData. Each
 * loaded model passes through LoadFrom, which joins the stored row to its catalogue definition and
 * parsed factors.
 */
#include "src/data/farms/FarmData.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Select.h"
#include "src/data/db/Transaction.h"
#include "src/data/farms/my_farm.h"
#include "src/data/resources/ResourcesData.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/StringParse.h"

namespace {

constexpr int kVillageScreen = 1;

// The amount of a single "id,amount" pair; 0 for any other text.
float PairAmount(const db::Text& text) {
  // The id part is ignored: "1,500" gives 500. Absent text is treated as "", which does not split
  // into two parts and so gives 0 without a warning.
  const auto parts = AppDelegate::ComponentsSeparatedByString(text.value_or(""), ",");
  if (parts.size() != 2) return 0.0f;
  const auto amount = StringParse::ToInt(parts[1]);
  if (!amount) {
    spdlog::warn("[farms] price pair \"{}\" has no integer amount; 0 is used", text.value_or(""));
    return 0.0f;
  }
  return static_cast<float>(*amount);
}

int ToInt(float value) {
  // Converting NaN or infinity to int is undefined in C++, so both become 0 here. The floor below
  // goes toward minus infinity: 60.5 gives 60, -0.5 gives -1.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::floor(value));
}

}  // namespace

std::shared_ptr<FarmData> FarmData::Create() {
  return std::make_shared<FarmData>();
}

std::shared_ptr<FarmData> FarmData::Create(int my_farm_id) {
  auto model = std::make_shared<FarmData>();
  model->Init(my_farm_id);
  return model;
}

bool FarmData::Init(int my_farm_id) {
  LoadFrom(DBMyFarm::Create(my_farm_id));
  return true;
}

// The order is fixed: the definition is found through the row's farm_id, and the factors come from
// that definition. An unknown farm_id yields an empty definition, whose absent factor text leaves
// all four factors at 1.
void FarmData::LoadFrom(const DBMyFarm& row) {
  myFarm = row;
  farmInfo = DBFarmInfo::GetFarmInfo(myFarm.farm_id);
  Log::L("farmInfo.farm_factor " + farmInfo->farm_factor.value_or(""));
  foodDataFactor = FoodDataFactor::Create(farmInfo->farm_factor.value_or(""));
}

int FarmData::CreateFarmInDatabase(int farmid, FarmTile createTileLocation) {
  const auto info = DBFarmInfo::GetFarmInfo(farmid);
  // GetFarmInfo answers a miss with farm_id 0, so a request for 0 would pass the first comparison;
  // the second one rejects it.
  if (info->farm_id != farmid || farmid == 0) {
    spdlog::error("[farms] farm {} is not in the catalogue; no farm is created", farmid);
    return 0;
  }
  DBMyFarm row;
  row.farm_id = info->farm_id;
  row.time_stamp = 0;
  row.food_id = 0;
  row.my_humanId = 0;
  row.tilex = static_cast<int>(std::trunc(createTileLocation.x));
  row.tiley = static_cast<int>(std::trunc(createTileLocation.y));
  row.screenid = kVillageScreen;
  row.my_level = 1;
  row.c1 = row.c2 = row.c3 = row.c4 = row.c5 = row.c6 = row.c7 = row.c8 = row.c9 = std::string("0");
  row.InsertIntoDatabase();
  // This loads by farm type, not by the new my_farmid. It finds the right row because the one just
  // inserted is the newest of its type, so it must come after the insert.
  AddFarmData(row.farm_id);
  return row.my_farmid;
}

int FarmData::BuyFarm(int farmid, FarmTile createTileLocation, const std::string& price) {
  if (DBFarmInfo::GetFarmInfo(farmid)->farm_id != farmid || farmid == 0) {
    spdlog::error("[farms] farm {} is not in the catalogue; nothing is bought", farmid);
    return 0;
  }
  auto& farms = AppDelegate::sharedManager().allFarmData;
  // Remembered so that the failure path can drop a model that was appended before the error.
  const std::size_t before = farms.size();
  auto& wallet = ResourcesData::sharedManager();
  try {
    // The charge and the new row belong to this one transaction. It is local to the try block, so
    // it has already been destroyed when the handler reloads the wallet.
    db::Transaction tx(DatabaseManager::Player());
    if (!wallet.AddResourceToBuy(price)) return 0;
    const int id = CreateFarmInDatabase(farmid, createTileLocation);
    tx.Commit();
    return id;
  } catch (const std::exception& e) {
    spdlog::error("[farms] purchase of farm {} failed, nothing charged: {}", farmid, e.what());
    // The minimum keeps resize from ever growing the list, which would add null pointers.
    farms.resize(std::min(farms.size(), before));
    wallet.LoadData();
    return 0;
  }
}

void FarmData::AddFarmData(int my_farmid) {
  auto model = Create(my_farmid);
  AppDelegate::sharedManager().allFarmData.push_back(model);
  model->LoadFarmObject();
}

void FarmData::ReloadFarmData() {
  auto& list = AppDelegate::sharedManager().allFarmData;
  // Models held elsewhere survive through their shared_ptr, but the list is refilled with new
  // objects, so such holders no longer see the listed ones.
  list.clear();
  // Each stored farm by its own row (a load by farm type would give every farm of one type the
  // newest row of that type).
  db::Select<my_farm>()
      .Where(&my_farm::screenid, kVillageScreen)
      .OrderBy(&my_farm::my_farmid)
      .ForEach(DatabaseManager::Player(), [&](const my_farm& row) {
        auto model = Create();
        model->LoadFrom(DBMyFarm::CreateByRowId(row.my_farmid));
        list.push_back(model);
      });
}

void FarmData::LoadFarmObject() {
  if (!AppDelegate::sharedManager().isGameNodeLoaded) return;
}

void FarmData::LoadFarm(int objectAtIndex) {}

void FarmData::RestoreFarm() {
  for ([[maybe_unused]] const auto& farm : AppDelegate::sharedManager().allFarmData) {
  }
}

// Adding 0.5 before the floor rounds to the nearest integer: an amount of 33 with factor 1.2 is
// 39.6, then 40.1, giving 40.
int FarmData::FoodValueForFoodInfo(const DBFarmInfo& foodInfo) const {
  return ToInt(PairAmount(foodInfo.collect_amount) * foodDataFactor.foodFactor + 0.5f);
}

int FarmData::BuyPriceForFoodInfo(const DBFarmInfo& foodInfo) const {
  return ToInt(PairAmount(foodInfo.buy_price) * foodDataFactor.priceFactor + 0.5f);
}

// Works from the unscaled buy_price, so priceFactor has no influence, and drops the fraction
// instead of rounding: price 125, factor 1 and experience 30 make 37.5, giving 37.
int FarmData::ExperienceForFoodInfo(const DBFarmInfo& foodInfo) const {
  return ToInt(PairAmount(foodInfo.buy_price) * foodDataFactor.expFactor *
               static_cast<float>(foodInfo.experience) / 100.0f);
}
