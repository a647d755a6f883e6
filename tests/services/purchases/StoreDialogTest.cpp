// The test store's sheet, played as a person would: it shows the catalogue's price, Buy pays and
// Cancel reports a cancelled purchase.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Process.h"
#include "engine/testing/TestHost.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/IAPController.h"
#include "src/services/purchases/IAPManager.h"
#include "src/services/standins/store/TestStore.h"
#include "src/shop/ShopSetup.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "tests/support/TempDir.h"

namespace {

using Tovrik::IAPManager;
using Status = Tovrik::PurchaseCompletionStatus;

class StoreDialogTest : public ::testing::Test {
 protected:
  StoreDialogTest() {
    host.Start();
    ShopSetup::Register();
    DatabaseManager::sharedManager(false);
    store = std::make_shared<Tovrik::TestStore>();
    Tovrik::IAPController::GetInstance().SetStore(store);
    IAPManager::GetInstance().Init();
    host.Step(2);
  }
  ~StoreDialogTest() override {
    store.reset();
    host.End();
  }

  void Buy(const std::string& key) {
    ASSERT_TRUE(IAPManager::GetInstance().PurchaseProduct(
        InAppUnit::LoadInAppForIdentifier(key)->identifier,
        [this](const std::string& id, Status s) {
          status = s;
          if (s == Status::Success) IAPManager::GetInstance().ClaimPurchase(id);
        }));
    host.Step();
  }

  static engine::TestHostOptions Options() {
    engine::TestHostOptions options;
    options.assetsDir = testsupport::AssetsDir();
    return options;
  }
  engine::TestHost host{Options()};
  std::shared_ptr<Tovrik::TestStore> store;
  std::optional<Status> status;
};

TEST_F(StoreDialogTest, BuyPaysThePriceShown) {
  const int coins = ResourcesData::sharedManager().AmountOfResources(1);
  Buy("coins2");
  ASSERT_TRUE(store->DialogOpen());
  EXPECT_EQ(host.TextOf("TestStoreCanvas/StoreDialog/Price"), "$4.99");
  EXPECT_EQ(host.TextOf("TestStoreCanvas/StoreDialog/ProductName"), "Pocketful of Coins");
  ASSERT_TRUE(host.Tap("TestStoreCanvas/StoreDialog/BuyButton")) << host.lastError();
  host.Advance(0.5f);
  EXPECT_EQ(status, Status::Success);
  EXPECT_FALSE(store->DialogOpen());
  EXPECT_EQ(host.Find("TestStoreCanvas"), nullptr);
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), coins + 900);
}

TEST_F(StoreDialogTest, CancelReportsACancelledPurchaseAndASecondRequestWaits) {
  Buy("chest10");
  EXPECT_EQ(host.TextOf("TestStoreCanvas/StoreDialog/Price"), "$99.99");
  // While the sheet is up another purchase is refused by the store.
  std::optional<Status> other;
  IAPManager::GetInstance().PurchaseProduct(InAppUnit::LoadInAppForIdentifier("coins1")->identifier,
                                            [&](const std::string&, Status s) { other = s; });
  host.Advance(0.3f);
  EXPECT_EQ(other, Status::FailedDueToExistingPurchasePending);
  ASSERT_TRUE(host.Tap("TestStoreCanvas/StoreDialog/CancelButton")) << host.lastError();
  host.Advance(0.5f);
  EXPECT_EQ(status, Status::FailedDueToUserCancelled);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

}  // namespace
