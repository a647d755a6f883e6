// The pending-reward list: its operations, its preference mirror, and that the mirror grants
// nothing by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/purchases/PurchaseRun.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"
#include "tests/support/WriteSweep.h"

namespace {

using Tovrik::IAPPendingRewardStatus;
using Ids = std::vector<std::string>;

using PendingListTest = purchasetest::PurchaseRun;

TEST_F(PendingListTest, OperationsKeepOrderDuplicatesAndTheMirror) {
  const std::string a = Id("coins1");
  const std::string b = Id("chest1");
  EXPECT_FALSE(IAPPendingRewardStatus::IsRewardPending());
  EXPECT_TRUE(IAPPendingRewardStatus::GetRewardPendingProductIds().empty());
  IAPPendingRewardStatus::SaveRewardPendingProductId("");
  EXPECT_EQ(PendingPref(), "<absent>");

  for (const auto& id : {a, b, a}) IAPPendingRewardStatus::SaveRewardPendingProductId(id);
  EXPECT_EQ(IAPPendingRewardStatus::GetRewardPendingProductIds(), (Ids{a, b, a}));
  EXPECT_EQ(PendingPref(), a + "," + b + "," + a);
  EXPECT_TRUE(IAPPendingRewardStatus::IsRewardPendingForProductID(b));
  EXPECT_FALSE(IAPPendingRewardStatus::IsRewardPendingForProductID(""));
  EXPECT_FALSE(IAPPendingRewardStatus::IsRewardPendingForProductID(Id("coins5")));

  IAPPendingRewardStatus::DeleteRewardPendingProductId(a);  // the first occurrence
  EXPECT_EQ(IAPPendingRewardStatus::GetRewardPendingProductIds(), (Ids{b, a}));
  IAPPendingRewardStatus::DeleteRewardPendingProductId(Id("coins5"));  // not listed
  IAPPendingRewardStatus::DeleteRewardPendingProductId("");
  EXPECT_EQ(PendingPref(), b + "," + a);

  // The list survives the run; deleting everything removes the key.
  Restart();
  EXPECT_EQ(IAPPendingRewardStatus::GetRewardPendingProductIds(), (Ids{b, a}));
  IAPPendingRewardStatus::DeleteAllRewardPendingProductIds();
  EXPECT_FALSE(IAPPendingRewardStatus::IsRewardPending());
  EXPECT_EQ(PendingPref(), "<absent>");
}

TEST_F(PendingListTest, GrantAndDeleteIsOneStep) {
  IAPPendingRewardStatus::SaveRewardPendingProductId(Id("coins2"));
  // A grant that fails leaves the entry and the wallet as they were.
  EXPECT_FALSE(IAPPendingRewardStatus::GrantAndDeleteRewardPendingProductId(Id("coins2"), [] {
    ResourcesData::sharedManager().AddResource(1, 900, false);
    return false;
  }));
  EXPECT_EQ(Coins(), kStartCoins);
  Restart();
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_TRUE(IAPPendingRewardStatus::IsRewardPendingForProductID(Id("coins2")));
  EXPECT_TRUE(IAPPendingRewardStatus::GrantAndDeleteRewardPendingProductId(
      Id("coins2"), [] { return ResourcesData::sharedManager().AddResource(1, 900, false); }));
  EXPECT_FALSE(IAPPendingRewardStatus::GrantAndDeleteRewardPendingProductId(
      Id("coins2"), [] { return ResourcesData::sharedManager().AddResource(1, 900, false); }));
  Restart();
  EXPECT_EQ(Coins(), kStartCoins + 900);
  EXPECT_FALSE(IAPPendingRewardStatus::IsRewardPending());
}

TEST_F(PendingListTest, AnEditedPreferenceGrantsNothing) {
  engine::PlayerPrefs::SetString("RewardPendingProductIDs", Id("coins5") + "," + Id("chest10"));
  Restart();  // the mirror is rewritten from the purchase records at the first use
  EXPECT_FALSE(IAPPendingRewardStatus::IsRewardPending());
  Tovrik::IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_EQ(PendingPref(), "<absent>");
}

// The pending list's preference mirror commits with the purchase records and the grant: a stop at
// any write of an entry's arrival or of its grant leaves the mirror saying what the records say,
// and the coins paid exactly when the entry left the list.
TEST_F(PendingListTest, TheMirrorAndTheGrantGoWithTheRecords) {
  const std::string coins2 = Id("coins2");
  const testsupport::SweepRuns runs{dir_.path() / "data", dir_.path(), [this] { StartRun(); },
                                    [this] { EndRun(); }};
  const auto mirrorMatches = [&] {
    std::string joined;
    for (const auto& id : IAPPendingRewardStatus::GetRewardPendingProductIds())
      joined += (joined.empty() ? "" : ",") + id;
    EXPECT_EQ(PendingPref(), joined.empty() ? "<absent>" : joined);
  };
  testsupport::SweepWrites(
      runs, [&] { IAPPendingRewardStatus::SaveRewardPendingProductId(coins2); },
      [&](int failAt) {
        if (failAt == 0) ASSERT_TRUE(IAPPendingRewardStatus::IsRewardPendingForProductID(coins2));
        mirrorMatches();
      });
  IAPPendingRewardStatus::SaveRewardPendingProductId(coins2);
  testsupport::SweepWrites(
      runs,
      [&] {
        IAPPendingRewardStatus::GrantAndDeleteRewardPendingProductId(
            coins2, [] { return ResourcesData::sharedManager().AddResource(1, 900, false); });
      },
      [&](int failAt) {
        const bool granted = !IAPPendingRewardStatus::IsRewardPendingForProductID(coins2);
        if (failAt == 0) ASSERT_TRUE(granted);
        EXPECT_EQ(Coins(), kStartCoins + (granted ? 900 : 0));
        mirrorMatches();
      });
}

}  // namespace
