// A creature granted with the purchases left pending by an earlier run appears on the home hub
// when the start-up overlay completes: in the first empty team slot, or on the page that holds it.
// The game as the binary installs it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace {

constexpr int kChestCreature = 2870;  // the creature of the "chest2" pack

class HubDisplayTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-services-hub-display"};
  e2e::GameRun game_{dir_.path() / "data"};

  // A run whose previous run was paid for "chest2" and ended before granting it.
  void StartWithAPendingChest(int ownedBefore) {
    game_.Start();
    game_.Step();
    for (int i = 1; i < ownedBefore; ++i)
      ASSERT_TRUE(ProductData::CreateProductInDatabase(kChestCreature, false, 1, ""));
    Tovrik::IAPPendingRewardStatus::SaveRewardPendingProductId(
        InAppUnit::LoadInAppForIdentifier("chest2")->identifier);
    game_.Restart();
    ASSERT_TRUE(game_.WaitGone("LoadingOverlay", 5.0f));
    game_.Step();
  }
  static int SlotOf(int productId) {
    const auto* showcase = StartPanelProduct::Instance();
    if (!showcase) return -2;
    for (int k = 0; k < StartPanelProduct::MaxSlot; ++k) {
      const auto& data = showcase->selectedFightersData[static_cast<std::size_t>(k)];
      if (data && data->productInfo && data->productInfo->productid == productId) return k;
    }
    return -1;
  }
};

TEST_F(HubDisplayTest, IntoTheFirstEmptySlot) {
  ASSERT_NO_FATAL_FAILURE(StartWithAPendingChest(1));
  ASSERT_NE(StartPanelProduct::Instance(), nullptr);
  EXPECT_EQ(SlotOf(kChestCreature), 1);
  EXPECT_EQ(StartPanelProduct::Instance()->FilledSlotCount(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("startpanelproductpage", 0), 0);
}

TEST_F(HubDisplayTest, OntoThePageOfTheNewestCreatureWhenTheTeamIsFull) {
  ASSERT_NO_FATAL_FAILURE(StartWithAPendingChest(10));  // the 11th creature: page 2 of 5 each
  ASSERT_NE(StartPanelProduct::Instance(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("startpanelproductpage", -1), 2);
  EXPECT_EQ(SlotOf(kChestCreature), 0);
  EXPECT_EQ(StartPanelProduct::Instance()->FilledSlotCount(), 1);
  ASSERT_NE(StartPanelFight::Instance(), nullptr);
  EXPECT_TRUE(StartPanelFight::Instance()->btnLeft->gameObject().activeSelf());
}

}  // namespace
