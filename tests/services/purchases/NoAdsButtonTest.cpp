// The no-ads and restore buttons.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "services/purchases/PurchaseRun.h"
#include "src/services/purchases/IAPNoAdsButton.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"
#include "src/services/purchases/IAPRestorePurchase.h"

namespace {

using Tovrik::IAPNoAdsButton;
using Tovrik::TestStore;

// Builds the no-ads button by hand and presses it against the scripted store of PurchaseRun. Tests
// choose whether InitStore() comes before or after MakeButton(), since the button must cope with
// both orders.
class NoAdsButtonTest : public purchasetest::PurchaseRun {
 protected:
  // A canvas with the no-ads button and its loading panel (hidden).
  IAPNoAdsButton& MakeButton() {
    auto& canvas = engine::UiFactory::CreateCanvas("Canvas");
    auto& loading = engine::UiFactory::CreateElement("Loading", &canvas.transform());
    loading.SetActive(false);
    button_ = &engine::UiFactory::CreateButton("NoAds", &canvas.transform(), "Block Ad");
    auto& noAds = button_->gameObject().AddComponent<IAPNoAdsButton>();
    noAds.loadingPanel = loading.handle();
    Advance(0.02f);  // its first frame
    return noAds;
  }
  // Invokes the click handler directly, so it works on a hidden button too.
  void Press() { button_->onClick.Invoke(); }
  bool Shown() const { return button_->gameObject().activeSelf(); }
  bool Loading() { return IAPNoAdsButton::Instance()->loadingPanel->activeSelf(); }
  engine::Button* button_ = nullptr;
};

TEST_F(NoAdsButtonTest, APurchaseSetsTheFlagHidesTheButtonAndGrantsNoCoinsLater) {
  InitStore();
  MakeButton();
  ASSERT_TRUE(Shown());
  // A deferred purchase stays open until ResolveDeferred(), which leaves time for a second press;
  // the single delivery below shows that press bought nothing.
  store_->ScriptNext({TestStore::Outcome::Defer});
  Press();
  EXPECT_TRUE(Loading());
  Press();  // ignored while the purchase runs
  store_->ResolveDeferred(true);
  Advance(0.5f);
  EXPECT_EQ(store_->Deliveries(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Tovrik::IAPPendingRewardStatus::IsRewardPending());
  // A later start hands out leftovers; the unchanged coins show that this purchase left none.
  Restart();
  InitStore();
  Tovrik::IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins);
}

TEST_F(NoAdsButtonTest, AlreadyOwnedCountsAsBoughtAndAFailureKeepsTheButton) {
  InitStore();
  MakeButton();
  // An ordinary failure must close the loading panel and leave the button up for another try.
  store_->ScriptNext({TestStore::Outcome::Fail, 4});
  Press();
  Advance(0.5f);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(Loading());
  store_->ScriptNext({TestStore::Outcome::Fail, 6});  // the store says it is owned already
  Press();
  Advance(0.5f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
}

TEST_F(NoAdsButtonTest, WithTheFlagSetTheButtonHidesBeforeTheStoreIsReady) {
  // The flag alone decides here, as InitStore() is never called in this test.
  engine::PlayerPrefs::SetInt("NoAdsFlag", 1);
  MakeButton();
  EXPECT_FALSE(Shown());
  Press();  // pressed anyway: the store is not ready, nothing happens
  EXPECT_FALSE(IAPNoAdsButton::Instance()->loadingPanel->activeSelf());
}

TEST_F(NoAdsButtonTest, TheStoreReceiptHidesTheButtonOnInitAndRestore) {
  // Ownership is known to the store only, so the button stays up until InitStore() brings the
  // receipt in and sets the flag.
  store_->SetOwned(Id("noads"));
  MakeButton();
  EXPECT_TRUE(Shown());
  InitStore();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
  // The restore button asks the store; the answer runs ShowOrHide again.
  IAPNoAdsButton::Show();
  auto& restore = engine::UiFactory::CreateButton("Restore", nullptr, "Restore");
  restore.gameObject().AddComponent<Tovrik::IAPRestorePurchase>();
  // The button was put back by Show() above, so finding it hidden afterwards is the work of the
  // restore answer.
  restore.onClick.Invoke();
  Advance(0.1f);
  EXPECT_FALSE(Shown());
}

}  // namespace
