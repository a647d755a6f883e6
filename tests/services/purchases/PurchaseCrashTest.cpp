// A purchase whose process is killed (SIGKILL) at each point where it matters is granted exactly
// once: at the next start, or not again when the grant had already been committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "services/purchases/PurchaseRun.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"
#include "src/services/purchases/PurchaseSteps.h"

namespace {

using Tovrik::IAPManager;
using Tovrik::PurchaseCompletionStatus;
using Tovrik::TestStore;

class PurchaseCrashTest : public purchasetest::PurchaseRun,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  // In a child process: buy chest1 and claim it in the callback, dying at `step`.
  void BuyAndDieAt(const std::string& step) {
    EndRun();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      StartRun();
      auto die = [step](std::string_view at) {
        if (at == step) ::kill(::getpid(), SIGKILL);
      };
      Tovrik::PurchaseSteps::Current().step = die;
      InitStore();
      store_->ScriptNext({TestStore::Outcome::Succeed});
      IAPManager::GetInstance().PurchaseProduct(
          Id("chest1"), [die](const std::string& id, PurchaseCompletionStatus) {
            die("callback");
            IAPManager::GetInstance().ClaimPurchase(id);
          });
      Advance(1.0f);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child did not reach " << step;
    StartRun();
  }

  // A start as the game makes it: the store first, the leftovers 4 s later.
  void NextStart() {
    InitStore();
    Advance(0.3f);
    IAPManager::GetInstance().GivePendingRewardIfAvailable();
    Advance(0.3f);
  }

  void ExpectGrantedOnce() {
    EXPECT_EQ(Coins(), kStartCoins + 950);
    EXPECT_EQ(Bucks(), kStartBucks);
    EXPECT_EQ(Owned(2865), 1);
    EXPECT_EQ(PurchaseRecords(), 1);
    EXPECT_FALSE(Tovrik::IAPPendingRewardStatus::IsRewardPending());
    EXPECT_EQ(PendingPref(), "<absent>");
    EXPECT_TRUE(store_->UnconfirmedTransactions().empty());
  }
};

TEST_P(PurchaseCrashTest, KilledPurchaseIsGrantedOnce) {
  const std::string step = GetParam();
  BuyAndDieAt(step);
  NextStart();
  ExpectGrantedOnce();
  Restart();
  NextStart();
  ExpectGrantedOnce();
}

// Before the record commits (the store redelivers), after it but before the store consumed it,
// in the caller's callback before its claim, inside the grant's transaction, and after the grant
// committed but before the preference mirror followed.
INSTANTIATE_TEST_SUITE_P(Steps, PurchaseCrashTest,
                         ::testing::Values("recording", "recorded", "callback", "granting",
                                           "granted"));

}  // namespace
