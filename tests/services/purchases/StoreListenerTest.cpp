// The store listener's mapping of store notifications to the service's outcomes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/CoreRun.h"
#include "services/purchases/PurchaseRun.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/purchases/IAPCatalogue.h"
#include "src/services/standins/analytics/LocalAnalyticsService.h"

namespace {

using Tovrik::IAPController;
using Tovrik::IAPInitializationStatus;
using Tovrik::PurchaseCompletionStatus;

// Takes the service's place: the tests talk to the controller directly, collect what it reports
// through the builder's callbacks and choose through record what it is told about each purchase.
class StoreListenerTest : public purchasetest::PurchaseRun {
 protected:
  void Initialize() {
    Tovrik::IAPBuilder builder;
    builder.AllProducts = Tovrik::IAPCatalogue::Current().Products();
    builder.OnInitializedCallback = [this](IAPInitializationStatus s) { inits.push_back(s); };
    builder.OnTransactionRestoredCallback = [this](bool ok) { restores.push_back(ok); };
    // The returned record decides whether the controller tells the store that the purchase is
    // complete or must stay pending.
    builder.OnPurchaseCompleteCallback = [this](const Tovrik::PurchaseOutcome& o) {
      outcomes.push_back(o);
      return record;
    };
    IAPController::GetInstance().Initialize(builder);
    Advance(0.05f);
  }
  // This and the other two lists survive Restart(), so a test that restarts has to clear what it
  // counts again.
  std::vector<IAPInitializationStatus> inits;
  std::vector<bool> restores;
  std::vector<Tovrik::PurchaseOutcome> outcomes;
  Tovrik::PurchaseRecord record = Tovrik::PurchaseRecord::New;  // what the service answers
};

TEST_F(StoreListenerTest, InitialisationReasonsOutsideTheKnownThreeReportNothing) {
  // An empty status means that the callback must not run at all, not that it reports some general
  // failure.
  const std::pair<int, std::optional<IAPInitializationStatus>> cases[] = {
      {0, IAPInitializationStatus::FailedDueToPurchasingUnavailable},
      {1, IAPInitializationStatus::FailedDueToNoProductsAvailable},
      {2, IAPInitializationStatus::FailedDueToAppNotKnown},
      {3, std::nullopt},
  };
  for (const auto& [reason, status] : cases) {
    SCOPED_TRACE(reason);
    // The older form, without a message, reports nothing whatever the reason.
    inits.clear();
    // The last argument selects the form without a message. Even reasons 0 to 2 then stay
    // unreported, though the controller is just as uninitialised.
    store_->FailNextInitialization(reason, "", false);
    Initialize();
    EXPECT_TRUE(inits.empty());
    EXPECT_FALSE(IAPController::GetInstance().IsInitialized());
    // Each form needs a run of its own, with a new store and a controller that has not been
    // initialised.
    Restart();

    inits.clear();
    store_->FailNextInitialization(reason);
    Initialize();
    if (status) {
      ASSERT_EQ(inits.size(), 1u);
      EXPECT_EQ(inits[0], *status);
    } else {
      EXPECT_TRUE(inits.empty());
    }
    // With no store ready, requests return false and texts come back empty, whether or not the
    // failure was reported.
    EXPECT_FALSE(IAPController::GetInstance().PurchaseProduct(Id("coins1")));
    EXPECT_FALSE(IAPController::GetInstance().RestoreTransactions());
    EXPECT_EQ(IAPController::GetInstance().GetLocalizedTitle(Id("coins1")), "");
    Restart();
  }
}

TEST_F(StoreListenerTest, EachRegisteredIdOnceAndEachRestoreReportedPerExtension) {
  Initialize();
  ASSERT_EQ(inits, (std::vector<IAPInitializationStatus>{IAPInitializationStatus::Success}));
  // A second Initialize does nothing.
  Initialize();
  EXPECT_EQ(inits.size(), 1u);
  EXPECT_EQ(IAPController::GetInstance().GetLocalizedTitle(Id("pack8")), "Ammonite Pack");
  // Makes one of the two extensions fail to start its restore. The call as a whole still returns
  // true, and the callback runs once for each extension, first false and then true.
  store_->SetRestoreStarts(Tovrik::StoreExtension::AppleAppStore, false);
  ASSERT_TRUE(IAPController::GetInstance().RestoreTransactions());
  Advance(0.05f);
  EXPECT_EQ(restores, (std::vector<bool>{false, true}));
}

TEST_F(StoreListenerTest, OnlyAFirstRecordedPurchaseIsSentAsAPurchaseEvent) {
  auto analytics = std::make_shared<Tovrik::LocalAnalyticsService>();
  Tovrik::FirebaseManager::GetInstance().SetServices(analytics, nullptr);
  Initialize();
  using Tovrik::PurchaseProcessingResult;
  using Tovrik::PurchaseRecord;
  // Duplicate is completed so the store stops delivering it, but sends no event. NotRecorded stays
  // pending so the store keeps the purchase. A restored purchase completes without an event
  // because nothing was bought now.
  struct Case {
    PurchaseRecord record;
    bool restored;
    PurchaseProcessingResult answer;
    int events;
  };
  const Case cases[] = {
      {PurchaseRecord::New, false, PurchaseProcessingResult::Complete, 1},
      {PurchaseRecord::Duplicate, false, PurchaseProcessingResult::Complete, 0},
      {PurchaseRecord::NotRecorded, false, PurchaseProcessingResult::Pending, 0},
      {PurchaseRecord::New, true, PurchaseProcessingResult::Complete, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.record));
    // The service keeps the events of earlier cases, so each case is measured by its difference.
    const std::size_t before = analytics->events().size();
    record = c.record;
    // The same transaction id is used in every case: the result follows the record returned by the
    // callback, not a comparison of ids in the controller.
    EXPECT_EQ(IAPController::GetInstance().ProcessPurchase(
                  Tovrik::StorePurchase{Id("coins3"), "T.1", "receipt", c.restored}),
              c.answer);
    ASSERT_EQ(analytics->events().size(), before + c.events);
    if (c.events == 1) {
      EXPECT_EQ(analytics->EventNames().back(), "purchase");
      // The product id is expected as the event's first parameter.
      EXPECT_EQ(std::get<std::string>(analytics->events().back().params[0].value), Id("coins3"));
    }
  }
}

TEST_F(StoreListenerTest, DeferredPurchasesOnlyLogUntilTheStoreDecides) {
  Initialize();
  shelltest::LogCapture log;
  store_->ScriptNext({Tovrik::TestStore::Outcome::Defer});
  IAPController::GetInstance().PurchaseProduct(Id("chest2"));
  Advance(0.05f);
  // A deferral is not an outcome. The service hears nothing until the store approves or declines.
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(log.Count("IAPManager -> Purchase deferred: Anglerfish Chest with id " + Id("chest2")),
            1);
  // Declines with reason 5, which must arrive as PaymentDeclined both in the status and in the log
  // text.
  store_->ResolveDeferred(false, 5);
  Advance(0.05f);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].status, PurchaseCompletionStatus::FailedDueToPaymentDeclined);
  // A failed purchase carries no receipt.
  EXPECT_EQ(outcomes[0].receipt, "");
  EXPECT_EQ(log.Count("IAPManager -> Purchase failed. Product id: " + Id("chest2") +
                      " reason: PaymentDeclined"),
            1);
}

}  // namespace
