// A purchase from the panel's request to the grant: recorded as pending before the store may
// consume it, answered 0.2 s later once, granted once by the caller's claim, and whatever is left
// granted once at the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreRun.h"
#include "services/purchases/PurchaseRun.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"
#include "src/services/purchases/PurchaseSteps.h"
#include "src/shop/catalogue/InAppGrant.h"

namespace {

using Tovrik::IAPManager;
using Tovrik::PurchaseCompletionStatus;
using Tovrik::TestStore;
using Status = PurchaseCompletionStatus;

// Tests drive the service through Buy and move time on with Advance, which is when callbacks run.
// Restart() in the base class starts a new process on the same data folder but leaves answers,
// claimed and vipPoints_ alone, so their counts span the runs of a test.
class PurchaseFlowTest : public purchasetest::PurchaseRun {
 protected:
  struct Answer {
    std::string id;
    Status status;
  };
  // Buys through the service with a callback that records the answer and, on success, claims.
  bool Buy(const std::string& key, bool claim = true) {
    // The result only says whether the request was started; the outcome comes later through the
    // callback. claim is captured by value because the callback outlives this call.
    return IAPManager::GetInstance().PurchaseProduct(
        Id(key), [this, claim](const std::string& id, Status status) {
          // Recorded before the claim and whatever the status, so failures and repeated answers
          // show up in the count.
          answers.push_back({id, status});
          if (claim && status == Status::Success)
            claimed = IAPManager::GetInstance().ClaimPurchase(id);
        });
  }
  // In order of arrival and not cleared between purchases, so a test that buys repeatedly and
  // expects one answer must clear it first.
  std::vector<Answer> answers;
  std::optional<IAPManager::Claimed> claimed;
};

TEST_F(PurchaseFlowTest, RecordedBeforeTheStoreConsumesItAnsweredOnceAndGrantedOnce) {
  InitStore();
  ASSERT_TRUE(IAPManager::IsInitialized());
  // The expectations inside the hook would pass unnoticed if the hook never ran, so this flag
  // proves that it did.
  bool checked = false;
  // Runs in the middle of the purchase, the only moment when the pending entry exists and the
  // store still holds the transaction.
  Tovrik::PurchaseSteps::Current().step = [&](std::string_view step) {
    if (step != "recorded") return;
    checked = true;
    EXPECT_EQ(store_->UnconfirmedTransactions().size(), 1u);  // not consumed yet
    EXPECT_EQ(PendingPref(), Id("chest1"));
  };
  store_->ScriptNext({TestStore::Outcome::Succeed});
  ASSERT_TRUE(Buy("chest1"));
  // Long enough for the store to deliver but shorter than the 0.2 s answer delay; the next step
  // brings the total to 0.3 s and passes it.
  Advance(0.1f);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(store_->UnconfirmedTransactions().empty());
  EXPECT_TRUE(answers.empty());  // the answer comes 0.2 s after the store's
  Advance(0.2f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, Status::Success);
  ASSERT_TRUE(claimed);
  EXPECT_EQ(Coins(), kStartCoins + 950);
  EXPECT_EQ(Bucks(), kStartBucks);
  // Counts rows instead of checking for presence, so a second grant would show as 2.
  EXPECT_EQ(Owned(2865), 1);
  EXPECT_EQ(PendingPref(), "<absent>");
  EXPECT_EQ(PurchaseRecords(), 1);
  EXPECT_EQ(vipPoints_, 950);
  // A second claim finds nothing, and the next start grants nothing.
  EXPECT_FALSE(IAPManager::GetInstance().ClaimPurchase(Id("chest1")));
  // The data folder is kept, so an entry left pending by the claim would be granted here and raise
  // the coins by another 950.
  Restart();
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins + 950);
  EXPECT_EQ(Owned(2865), 1);
}

TEST_F(PurchaseFlowTest, ASecondRequestForTheSameIdReplacesTheFirstCallback) {
  InitStore();
  int first = 0;
  int second = 0;
  auto& iap = IAPManager::GetInstance();
  // A deferred purchase stays undecided, so the second request arrives while the first still waits
  // for its answer.
  store_->ScriptNext({TestStore::Outcome::Defer});
  iap.PurchaseProduct(Id("coins2"), [&](const std::string&, Status) { ++first; });
  iap.PurchaseProduct(Id("coins2"), [&](const std::string&, Status) { ++second; });
  Advance(0.1f);
  // The approval produces a single answer for the id, and it goes to the callback registered last.
  store_->ResolveDeferred(true);
  Advance(0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(PurchaseFlowTest, FailuresReachTheCallerWithTheirReasonAndListNothing) {
  InitStore();
  // Store reason on the left, service status on the right. 9 lies outside the reasons 0 to 6 that
  // have a status of their own and comes back as unknown.
  const std::pair<int, Status> reasons[] = {
      {0, Status::FailedDueToPurchasingUnavailable},
      {1, Status::FailedDueToExistingPurchasePending},
      {2, Status::FailedDueToProductUnavailable},
      {3, Status::FailedDueToSignatureInvalid},
      {4, Status::FailedDueToUserCancelled},
      {5, Status::FailedDueToPaymentDeclined},
      {6, Status::FailedDueToDuplicateTransaction},
      {9, Status::FailedDueToUnknown},
  };
  for (const auto& [reason, status] : reasons) {
    SCOPED_TRACE(reason);
    // Without this the second pass would count two answers and fail the size check.
    answers.clear();
    store_->ScriptNext({TestStore::Outcome::Fail, reason});
    ASSERT_TRUE(Buy("coins3"));
    Advance(0.4f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, status);
  }
  // Checked once after the loop, so a pending entry, coins or a purchase record left by a single
  // one of the eight failures would show here.
  EXPECT_FALSE(Tovrik::IAPPendingRewardStatus::IsRewardPending());
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_EQ(PurchaseRecords(), 0);
}

TEST_F(PurchaseFlowTest, ADuplicateDeliveryIsRecordedAndGrantedOnce) {
  InitStore();
  store_->ScriptNext({TestStore::Outcome::DeliverTwice});
  ASSERT_TRUE(Buy("coins2"));
  Advance(0.5f);
  // Proves that the store really delivered twice; otherwise the single counts below would say
  // nothing about duplicates.
  EXPECT_EQ(store_->Deliveries(), 2);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(Coins(), kStartCoins + 900);
  EXPECT_EQ(PurchaseRecords(), 1);
  EXPECT_EQ(vipPoints_, 900);
  Restart();
  InitStore();
  // A duplicate left in the pending list would be paid now, giving 3600 coins instead of 2700.
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins + 900);
}

// A store that names no transaction: every delivery is a purchase of its own, also in a later run
// started with the same seed, where a seeded id would repeat and be taken for a redelivery.
TEST_F(PurchaseFlowTest, WithoutStoreTransactionIdsEveryDeliveryIsAPurchase) {
  // Goes straight to the controller with an empty transaction id and no request before it, so no
  // callback is waiting and the purchase stays pending until the leftovers are granted.
  auto deliver = [] {
    return Tovrik::IAPController::GetInstance().ProcessPurchase(
        Tovrik::StorePurchase{Id("coins2"), "", "receipt", false});
  };
  InitStore();
  EXPECT_EQ(deliver(), Tovrik::PurchaseProcessingResult::Complete);
  EXPECT_EQ(deliver(), Tovrik::PurchaseProcessingResult::Complete);
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  // Both deliveries count although product and receipt are identical: 1800 + 2 * 900 = 3600.
  EXPECT_EQ(Coins(), kStartCoins + 2 * 900);
  // StartRun uses seed 7 again, so this run draws the same random sequence as the last; the third
  // delivery must still count as new, giving 4500 coins.
  Restart();
  InitStore();
  EXPECT_EQ(deliver(), Tovrik::PurchaseProcessingResult::Complete);
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins + 3 * 900);
  EXPECT_EQ(PurchaseRecords(), 3);
  EXPECT_EQ(vipPoints_, 3 * 900);
}

TEST_F(PurchaseFlowTest, PaidButInterruptedIsDeliveredAndGrantedOnceAtTheNextStart) {
  InitStore();
  // The store takes the payment but does not deliver in this run, hence no answer and one
  // unconfirmed transaction.
  store_->ScriptNext({TestStore::Outcome::Interrupt});
  ASSERT_TRUE(Buy("pack2"));
  Advance(0.5f);
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(store_->UnconfirmedTransactions().size(), 1u);
  Restart();
  InitStore();  // the store delivers what it was paid for; nobody waits for it
  EXPECT_TRUE(store_->UnconfirmedTransactions().empty());
  // By the time the store has let go of the transaction, the pending entry carries the purchase,
  // so it is held in one place or the other.
  EXPECT_EQ(PendingPref(), Id("pack2"));
  Advance(0.5f);
  EXPECT_EQ(Coins(), kStartCoins);  // granted with the leftovers, not before
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  // 1800 + 700 = 2500 coins and 24 + 70 = 94 bucks, and the pending entry goes with the grant.
  EXPECT_EQ(Coins(), kStartCoins + 700);
  EXPECT_EQ(Bucks(), kStartBucks + 70);
  EXPECT_EQ(Owned(2375), 1);
  EXPECT_EQ(PendingPref(), "<absent>");
  // A third run shows that neither the store nor the pending list brings the pack back.
  Restart();
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins + 700);
  EXPECT_EQ(Owned(2375), 1);
  EXPECT_EQ(PurchaseRecords(), 1);
}

TEST_F(PurchaseFlowTest, LeftoversGrantWhatWasSold) {
  InitStore();
  // Bought in this run, never claimed: the chest of the pack and chest offer (with its bucks),
  // coins02 (whose store id is coins1's), a plain chest, no ads, and a chest bought twice.
  auto& iap = IAPManager::GetInstance();
  const auto chest6 = InAppUnit::LoadInAppForIdentifier("chest6");
  // Shares its store id with coins1, so the id alone would not tell which of the two was sold.
  const auto coins02 = InAppUnit::LoadInAppForIdentifier("coins02");
  for (int i = 0; i < 6; ++i) store_->ScriptNext({TestStore::Outcome::Succeed});
  // Never claims, so each purchase stays in the pending list for the next start.
  auto ignore = [](const std::string&, Status) {};
  // The grant passed along records what this offer sold. Here it adds the bucks, which is where
  // the 95 checked below come from.
  iap.PurchaseProduct(chest6->identifier, ignore, InAppGrant::WithBucks(*chest6));
  Advance(0.5f);
  iap.PurchaseProduct(coins02->identifier, ignore, InAppGrant::Of(*coins02));
  Advance(0.5f);
  // These pass no grant, so the id decides. chest1 appears twice and must be listed twice, which
  // makes five entries with the two purchases above.
  for (const char* key : {"chest1", "noads", "chest1"}) {
    iap.PurchaseProduct(Id(key), ignore);
    Advance(0.5f);
  }
  EXPECT_EQ(Tovrik::IAPPendingRewardStatus::GetRewardPendingProductIds().size(), 5u);
  // The points arrive with the purchase, before a claim or grant: 950 for chest6, 1000 for
  // coins02, 950 for each chest1 and 100 for noads, 3900 in total.
  EXPECT_EQ(vipPoints_, 950 + 1000 + 950 + 100 + 950);
  Restart();
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Bucks(), kStartBucks + 95);
  // 1800 + 3850 = 5650. noads earned 100 points above but adds no coins.
  EXPECT_EQ(Coins(), kStartCoins + 950 + 1000 + 950 + 950);
  EXPECT_EQ(Owned(2829), 1);
  EXPECT_EQ(Owned(2865), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
  EXPECT_EQ(PendingPref(), "<absent>");
}

TEST_F(PurchaseFlowTest, AnIdNoProductCarriesDoesNotStopTheOthers) {
  // Written straight into the list, ahead of the valid id, so a grant that gave up at the unknown
  // one would leave coins1 unpaid.
  Tovrik::IAPPendingRewardStatus::SaveRewardPendingProductId("com.deepfin.game.bucks9.99");
  Tovrik::IAPPendingRewardStatus::SaveRewardPendingProductId(Id("coins1"));
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins + 300);
  // The unknown id is dropped as well, so it does not return at every start.
  EXPECT_FALSE(Tovrik::IAPPendingRewardStatus::IsRewardPending());
}

TEST_F(PurchaseFlowTest, AStoreDeliveryAfterTheLeftoversIsGrantedAtOnce) {
  InitStore();
  // Leaves a paid purchase with the store, which hands it over only at the next InitStore.
  store_->ScriptNext({TestStore::Outcome::Interrupt});
  Buy("coins4");
  Restart();
  // The leftovers run before the store has delivered.
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  // The leftovers have already run in this run, so the late delivery is granted without another
  // call. When the delivery comes first, as in the interrupted purchase above, it waits for that
  // call.
  InitStore();
  Advance(0.3f);
  EXPECT_EQ(Coins(), kStartCoins + 6000);
  EXPECT_FALSE(Tovrik::IAPPendingRewardStatus::IsRewardPending());
}

TEST_F(PurchaseFlowTest, BeforeTheStoreIsReadyNothingStartsAndPricesAreEmpty) {
  EXPECT_FALSE(Buy("coins1"));
  EXPECT_TRUE(IAPManager::GetInstance().GetAllInAppUnit().empty());
  EXPECT_EQ(IAPManager::GetInstance().GetLocalizedPriceString(Id("coins1")), "");
  InitStore();
  EXPECT_EQ(IAPManager::GetInstance().GetAllInAppUnit().size(), 29u);
  EXPECT_EQ(IAPManager::GetInstance().GetLocalizedPriceString(Id("coins1")), "$1.99");
  EXPECT_EQ(IAPManager::GetInstance().GetInAppUnit(Id("coins1"))->inAppName, "coins1");
  EXPECT_EQ(IAPManager::NoAdsProductID(), Id("noads"));
  // Well past the 0.2 s answer delay, so a callback kept from the refused request would have had
  // time to run.
  Advance(1.0f);
  EXPECT_TRUE(answers.empty());  // the refused request left no callback behind
}

TEST_F(PurchaseFlowTest, InitialisationFailuresLeaveTheServiceUnavailable) {
  // 0, 1 and 2 are the reasons with a status of their own; 7 stands for one without, and must
  // still be logged and leave the service unavailable.
  for (int reason : {0, 1, 2, 7}) {
    SCOPED_TRACE(reason);
    // Created anew in each pass, so the expected count stays 1.
    shelltest::LogCapture log;
    store_->FailNextInitialization(reason, "test");
    InitStore();
    EXPECT_FALSE(IAPManager::IsInitialized());
    EXPECT_FALSE(Buy("coins1"));
    EXPECT_EQ(log.Count("IAPManager -> Billing failed to initialize!"), 1);
    Restart();
  }
}

TEST_F(PurchaseFlowTest, TheReceiptStaysOutOfTheLog) {
  shelltest::LogCapture log;
  InitStore();
  store_->ScriptNext({TestStore::Outcome::Succeed});
  Buy("coins1");
  Advance(0.5f);
  // These two lines show that the purchase was logged at all; without them the zero counts below
  // would also hold for an empty log.
  EXPECT_EQ(log.Count("IAPManager -> Purchase OK: " + Id("coins1")), 1);
  EXPECT_EQ(log.Count("IAPManager -> Receipt: ("), 1);
  // The token, the payload and the transaction id are looked for separately, so a log that leaks
  // just one of them still fails.
  EXPECT_EQ(log.Count("token-"), 0);
  EXPECT_EQ(log.Count("Payload"), 0);
  EXPECT_EQ(log.Count(store_->LastTransaction()), 0);
}

TEST_F(PurchaseFlowTest, RestoreGivesBackAdRemovalWithoutCoinsOrVipPoints) {
  store_->SetOwned(Id("noads"));  // bought on another device
  InitStore();
  // Run before the restore, so the restored delivery is granted as it arrives and needs no second
  // call.
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  shelltest::LogCapture log;
  ASSERT_TRUE(IAPManager::GetInstance().RestoreTransactions());
  Advance(0.5f);
  // One call logs two lines because each store extension answers for itself.
  EXPECT_EQ(log.Count("IAPManager -> Transactions restoration process started."), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
  EXPECT_EQ(Coins(), kStartCoins);
  // A bought noads earns 100 points; a restored one earns none and leaves no purchase record.
  EXPECT_EQ(vipPoints_, 0);
  EXPECT_EQ(PurchaseRecords(), 0);
  // Restoring again changes nothing.
  IAPManager::GetInstance().RestoreTransactions();
  Advance(0.5f);
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_FALSE(Tovrik::IAPPendingRewardStatus::IsRewardPending());
  EXPECT_TRUE(IAPManager::GetInstance().IsNoAdsPurchased());
}

}  // namespace
