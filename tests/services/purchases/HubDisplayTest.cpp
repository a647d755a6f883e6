// A creature granted with the leftovers at the start appears on the home hub: in the first empty
// team slot, or on the page that holds it.
#include <gtest/gtest.h>

#include "services/purchases/PurchaseRun.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductHooks.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"

namespace {

class HubDisplayTest : public purchasetest::PurchaseRun {
 protected:
  void FakeHub(int emptySlot) {
    auto& hooks = ProductHooks::Current();
    hooks.showcaseExists = [] { return true; };
    hooks.showcaseEmptySlot = [emptySlot] { return emptySlot; };
    hooks.showcaseMaxSlot = [] { return 5; };
    hooks.checkLeftRightBtn = [this](int page) { pages.push_back(page); };
    hooks.loadNewPage = [this] { ++reloads; };
    hooks.addNewProduct = [this](const std::shared_ptr<ProductData>& p) { added.push_back(p); };
  }
  void BuyChestLeftOver() {
    Tovrik::IAPPendingRewardStatus::SaveRewardPendingProductId(Id("chest2"));
    Tovrik::IAPManager::GetInstance().GivePendingRewardIfAvailable();
  }
  std::vector<int> pages;
  int reloads = 0;
  std::vector<std::shared_ptr<ProductData>> added;
};

TEST_F(HubDisplayTest, IntoTheFirstEmptySlot) {
  FakeHub(2);
  BuyChestLeftOver();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0]->productInfo->productid, 2870);
  EXPECT_TRUE(pages.empty());
}

TEST_F(HubDisplayTest, OntoThePageOfTheNewestCreatureWhenTheTeamIsFull) {
  for (int i = 0; i < 9; ++i) ProductData::CreateProductInDatabase(2870, false, 1, "");
  FakeHub(-1);
  BuyChestLeftOver();  // the tenth creature: page 1 of five slots each
  EXPECT_EQ(pages, (std::vector<int>{1}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("startpanelproductpage", -1), 1);
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(added.empty());
}

}  // namespace
