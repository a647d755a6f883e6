// The test store's sheet, played as a person would: it shows the catalogue's price, Buy pays,
// Cancel reports a cancelled purchase, and a payment the store cannot keep is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestHost.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/IAPController.h"
#include "src/services/purchases/IAPManager.h"
#include "src/services/standins/store/TestStore.h"
#include "src/shop/ShopSetup.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Tovrik::IAPManager;
using Status = Tovrik::PurchaseCompletionStatus;

// Runs the service against the test store with a host that can read and tap its sheet. Buy opens
// the sheet, a tap decides it, and the callback leaves the outcome in status once time has moved
// on.
class StoreDialogTest : public ::testing::Test {
 protected:
  // The host must be running before the catalogue, database and store are set up, and the store is
  // set before Init so that Init uses it.
  StoreDialogTest() {
    host.Start();
    ShopSetup::Register();
    DatabaseManager::sharedManager(false);
    store = std::make_shared<Tovrik::TestStore>();
    Tovrik::IAPController::GetInstance().SetStore(store);
    IAPManager::GetInstance().Init();
    // Initialisation is answered in a later frame; until then PurchaseProduct refuses and Buy
    // would fail.
    host.Step(2);
  }
  ~StoreDialogTest() override {
    // Lets go of the store while the process it was created in still exists.
    store.reset();
    host.End();
  }

  void Buy(const std::string& key) {
    // A failed ASSERT leaves only Buy, not the calling test, which carries on to its own checks.
    ASSERT_TRUE(IAPManager::GetInstance().PurchaseProduct(
        InAppUnit::LoadInAppForIdentifier(key)->identifier,
        [this](const std::string& id, Status s) {
          status = s;
          if (s == Status::Success) IAPManager::GetInstance().ClaimPurchase(id);
        }));
    // Gives the sheet a frame to appear.
    host.Step();
  }

  // Static because it initialises host, before the other members exist.
  static engine::TestHostOptions Options() {
    engine::TestHostOptions options;
    options.assetsDir = testsupport::AssetsDir();
    return options;
  }
  engine::TestHost host{Options()};
  std::shared_ptr<Tovrik::TestStore> store;
  // Empty until an answer arrives, so comparing it with a status also fails when no answer came.
  std::optional<Status> status;
};

TEST_F(StoreDialogTest, BuyPaysThePriceShown) {
  const int coins = ResourcesData::sharedManager().AmountOfResources(1);
  Buy("coins2");
  ASSERT_TRUE(store->DialogOpen());
  EXPECT_EQ(host.TextOf("TestStoreCanvas/StoreDialog/Price"), "$4.99");
  EXPECT_EQ(host.TextOf("TestStoreCanvas/StoreDialog/ProductName"), "Pocketful of Coins");
  ASSERT_TRUE(host.Tap("TestStoreCanvas/StoreDialog/BuyButton")) << host.lastError();
  // Covers the 0.2 s between the store's reply and the callback, and the claim made in it.
  host.Advance(0.5f);
  EXPECT_EQ(status, Status::Success);
  EXPECT_FALSE(store->DialogOpen());
  // The whole canvas must be gone, not merely hidden.
  EXPECT_EQ(host.Find("TestStoreCanvas"), nullptr);
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), coins + 900);
}

TEST_F(StoreDialogTest, CancelReportsACancelledPurchaseAndASecondRequestWaits) {
  Buy("chest10");
  EXPECT_EQ(host.TextOf("TestStoreCanvas/StoreDialog/Price"), "$99.99");
  // While the sheet is up another purchase is refused by the store.
  std::optional<Status> other;
  // Calls the service directly because Buy would write the refusal into status, which has to stay
  // free for the chest's own answer.
  IAPManager::GetInstance().PurchaseProduct(InAppUnit::LoadInAppForIdentifier("coins1")->identifier,
                                            [&](const std::string&, Status s) { other = s; });
  host.Advance(0.3f);
  EXPECT_EQ(other, Status::FailedDueToExistingPurchasePending);
  ASSERT_TRUE(host.Tap("TestStoreCanvas/StoreDialog/CancelButton")) << host.lastError();
  host.Advance(0.5f);
  // The refusal of coins1 did not disturb the open sheet: the chest's callback still gets its own
  // outcome.
  EXPECT_EQ(status, Status::FailedDueToUserCancelled);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

TEST_F(StoreDialogTest, APaymentTheStoreCannotKeepIsRefusedAndNothingIsCharged) {
  namespace fs = std::filesystem;
  const fs::path file =
      engine::Process::Current().platform().PersistentDataPath() / Tovrik::TestStore::kStateFile;
  const int coins = ResourcesData::sharedManager().AmountOfResources(1);
  const fs::path copy = file.string() + ".tmp";  // the store writes this first, then renames it
  // A folder at the file's own path makes the final rename fail, a folder at the copy's path stops
  // the copy from being opened, and a link to /dev/full lets it open but fails the write for lack
  // of space.
  struct Case {
    fs::path blocked;
    bool fullDisk;  // the copy lands on a full disk; otherwise a folder is in the place
  };
  for (const Case& c : {Case{file, false}, Case{copy, false}, Case{copy, true}}) {
    SCOPED_TRACE(c.blocked.string() + (c.fullDisk ? " on a full disk" : " a folder"));
    testsupport::LogCapture log;
    if (c.fullDisk)
      fs::create_symlink("/dev/full", c.blocked);
    else
      fs::create_directories(c.blocked);
    // Clears the last pass's refusal, which would otherwise satisfy the check below without a new
    // answer.
    status.reset();
    Buy("coins2");
    ASSERT_TRUE(host.Tap("TestStoreCanvas/StoreDialog/BuyButton")) << host.lastError();
    host.Advance(0.5f);
    EXPECT_EQ(status, Status::FailedDueToPurchasingUnavailable);
    EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), coins);
    EXPECT_TRUE(store->UnconfirmedTransactions().empty());
    EXPECT_EQ(log.Count("refused: the test store file " + file.string() + " cannot be written"), 1);
    // Removes the link itself, not /dev/full, or the empty folder, so the next case starts with
    // the path free.
    fs::remove(c.blocked);
  }
  // Once the file can be written the same purchase goes through, as the store's first payment.
  status.reset();
  Buy("coins2");
  ASSERT_TRUE(host.Tap("TestStoreCanvas/StoreDialog/BuyButton")) << host.lastError();
  host.Advance(0.5f);
  EXPECT_EQ(status, Status::Success);
  // Number 1 shows that the three refused payments used up no transaction number.
  EXPECT_EQ(store->LastTransaction(), "TEST.1");
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), coins + 900);
}

}  // namespace
