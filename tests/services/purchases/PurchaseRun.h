#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/events/PurchaseHooks.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/IAPController.h"
#include "src/services/purchases/IAPManager.h"
#include "src/services/standins/store/TestStore.h"
#include "src/shop/ShopSetup.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "tests/support/TempDir.h"

namespace purchasetest {

// A run on the shipped databases with the test store as the platform store and the shop's
// catalogue installed as the app installs it. The player starts
// with 1800 coins, 500 food and 24 bucks. Restart() ends the run and starts the next on the same
// data folder (the test store's file included).
class PurchaseRun : public ::testing::Test {
 protected:
  static constexpr int kStartCoins = 1800;
  static constexpr int kStartBucks = 24;

  void SetUp() override { StartRun(); }
  void TearDown() override { EndRun(); }

  void StartRun() {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.seed = 7;
    options.wallClockStart = 1709294400;
    engine::Process::Start(options);
    ShopSetup::Register();
    DatabaseManager::sharedManager(false);
    ProductData::ReloadProductData();
    PurchaseHooks::Current().setVIPPoint = [this](int point) { vipPoints_ += point; };
    store_ = std::make_shared<Tovrik::TestStore>();
    Tovrik::IAPController::GetInstance().SetStore(store_);
  }
  void EndRun() {
    store_.reset();
    engine::Process::End();
  }
  void Restart() {
    EndRun();
    StartRun();
  }

  // Init and the frame that answers it.
  void InitStore() {
    Tovrik::IAPManager::GetInstance().Init();
    Advance(0.05f);
  }
  void Advance(float seconds) { engine::Process::Current().loop().Advance(seconds); }

  static std::string Id(const std::string& key) {
    return InAppUnit::LoadInAppForIdentifier(key)->identifier;
  }
  static int Coins() { return ResourcesData::sharedManager().AmountOfResources(1); }
  static int Bucks() { return ResourcesData::sharedManager().AmountOfResources(3); }
  static int Scalar(const std::string& sql, int creature = 0) {
    SQLite::Statement query(DatabaseManager::Player(), sql);
    if (creature != 0) query.bind(1, creature);
    return query.executeStep() ? query.getColumn(0).getInt() : -1;
  }
  static int Owned(int creature) {
    return Scalar("SELECT COUNT(*) FROM my_product WHERE productid = ?", creature);
  }
  static int PurchaseRecords() { return Scalar("SELECT COUNT(*) FROM user_events WHERE type = 1"); }
  static std::string PendingPref() {
    return engine::PlayerPrefs::HasKey("RewardPendingProductIDs")
               ? engine::PlayerPrefs::GetString("RewardPendingProductIDs")
               : "<absent>";
  }

  testsupport::TempDir dir_{"deepfin-purchases"};
  std::shared_ptr<Tovrik::TestStore> store_;
  int vipPoints_ = 0;
};

}  // namespace purchasetest
