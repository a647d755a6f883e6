// The pending-reward list: its operations, its preference mirror, and that the mirror grants
// nothing by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/purchases/PurchaseRun.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"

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

}  // namespace
