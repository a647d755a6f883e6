// A full disk during a purchase is a storage fault like any other during play: the run stops, and
// what the store delivered stays unconsumed for the next start.
#include <gtest/gtest.h>

#include "engine/core/Process.h"
#include "engine/host/StopRequest.h"
#include "services/purchases/PurchaseRun.h"
#include "src/data/db/StorageFaults.h"
#include "src/services/purchases/IAPManager.h"
#include "tests/support/WriteFaults.h"

namespace {

using Tovrik::IAPManager;
using Tovrik::PurchaseCompletionStatus;
using Tovrik::TestStore;

using PurchaseStorageFaultTest = purchasetest::PurchaseRun;

TEST_F(PurchaseStorageFaultTest, AFullDiskDuringAPurchaseEndsTheRunAndGrantsAtTheNextStart) {
  testsupport::WriteFaults::Install();
  Restart();  // connections through the fault layer
  InitStore();
  store_->ScriptNext({TestStore::Outcome::Succeed});
  testsupport::WriteFaults::Arm(1);
  bool answered = false;
  IAPManager::GetInstance().PurchaseProduct(Id("coins2"),
                                            [&](const std::string& id, PurchaseCompletionStatus) {
                                              answered = true;
                                              IAPManager::GetInstance().ClaimPurchase(id);
                                            });
  Advance(1.0f);
  testsupport::WriteFaults::Reset();
  EXPECT_TRUE(db::StorageFaults::Current().raised());
  const auto& stop = engine::Process::Current().Get<engine::StopRequest>();
  EXPECT_TRUE(stop.requested());
  EXPECT_EQ(stop.exitCode(), 2);
  EXPECT_NE(stop.message().find("scores.sqlite"), std::string::npos) << stop.message();

  // The next start: the purchase the store still holds is granted once.
  Restart();
  InitStore();
  Advance(5.0f);
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  Advance(1.0f);
  EXPECT_EQ(Coins(), kStartCoins + 900);
  Restart();
  InitStore();
  Advance(5.0f);
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  Advance(1.0f);
  EXPECT_EQ(Coins(), kStartCoins + 900);
}

}  // namespace
