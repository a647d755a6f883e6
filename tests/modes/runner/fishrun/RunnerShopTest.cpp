// The runner's creature shop on the installed game: the fresh-install selection, buying with
// runner coins and with ads, and the next level spawning the selected creature.
#include <gtest/gtest.h>

#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/modes/runner/fishrun/screens/PanelShop.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/services/ads/AdViewer.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

using Show = Tovrik::LocalAdMediation::Show;

PanelShop& OpenShop(e2e::GameRun& game) {
  EXPECT_TRUE(game.Tap("SideButtons/btnShop")) << game.lastError();
  game.Step(2);
  return *PanelShop::Instance();
}

int IndexOf(int itemId) {
  const auto& items = ShopDataManager::Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].itemId == itemId) return static_cast<int>(i);
  return -1;
}

TEST_F(RunnerRun, AFreshInstallRunsTheFirstCreatureOwnedAndSelected) {
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(ShopDataManager::kSelectedKey));
  LoadRunner();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopDataManager::kSelectedKey, 0), 1001);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1001", 0), 1001);
  EXPECT_EQ(Manager().PlayerGameObject()->name(), "Creature1001");
  PanelShop& shop = OpenShop(game());
  EXPECT_EQ(shop.currentIndex(), IndexOf(1001));
  EXPECT_TRUE(game().Has("PanelShop/txtSelected"));
  EXPECT_FALSE(game().Has("PanelShop/btnHolder/btnBuy"));
}

TEST_F(RunnerRun, BuyingWithCoinsTakesThePriceOnceAndTheNextLevelRunsTheNewCreature) {
  StorageManager::SaveTotalCoin(2500);
  LoadRunner();
  int told = 0;
  RunnerContext::Current().onCoinAdded.Add([&] { ++told; });
  PanelShop& shop = OpenShop(game());
  // Too dear: nothing changes.
  shop.OnClickItem(IndexOf(1007));
  shop.BuyCallBack();
  EXPECT_EQ(StorageManager::GetTotalCoin(), 2500);
  EXPECT_FALSE(ShopDataManager::IsOwned(1007));
  EXPECT_EQ(told, 0);
  // 1004 for 2000 leaves 500; every coin listener hears it once.
  ASSERT_TRUE(game().Tap("PanelShop/Item1004")) << game().lastError();
  ASSERT_TRUE(game().Tap("PanelShop/btnHolder/btnBuy")) << game().lastError();
  EXPECT_EQ(StorageManager::GetTotalCoin(), 500);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(ShopDataManager::IsOwned(1004));
  EXPECT_EQ(ShopDataManager::GetSelectedItemId(), 1004);
  EXPECT_EQ(game().TextOf("PanelShop/txtResCount").value_or(""), "Coins 500");
  EXPECT_EQ(game().TextOf("RunnerUi/TopBar/CurrencySlot").value_or(""), "Coins 500");
  shop.BuyCallBack();  // owned now: a second press buys nothing
  EXPECT_EQ(StorageManager::GetTotalCoin(), 500);
  // The exact price leaves 0.
  shop.OnClickItem(IndexOf(1001 + 0));
  StorageManager::SaveTotalCoin(1500);
  shop.OnClickItem(IndexOf(1003));
  shop.BuyCallBack();
  EXPECT_EQ(StorageManager::GetTotalCoin(), 0);
  // Closing spawns the selection in place of the running creature; so does the next level.
  ASSERT_TRUE(game().Tap("PanelShop/btnCross")) << game().lastError();
  game().Step(2);
  EXPECT_EQ(Manager().PlayerGameObject()->name(), "Creature1003");
  EXPECT_EQ(Manager().MainParent->childCount(), 1) << "one creature runs";
  EXPECT_FALSE(game().Has("PanelShop"));
  Manager().NextLevelLoad();
  game().Step(3);
  EXPECT_EQ(Manager().PlayerGameObject()->name(), "Creature1003");
}

TEST_F(RunnerRun, ThreeWatchedAdsOwnACreatureAndAFailedOneCountsNothing) {
  game().Advance(6);  // the ad service is ready and has a video
  // Every request plays a video here (no cross-promotion turn in between).
  engine::PlayerPrefs::SetInt(Tovrik::AdViewer::KeyLastForcedCrossPromoIndex, 1000);
  LoadRunner();
  PanelShop& shop = OpenShop(game());
  shop.OnClickItem(IndexOf(1005));
  const auto unit = e2e::GameRun::RewardedAdUnit();
  struct Step {
    Show show;
    const char* text;
    bool owned;
  } steps[] = {
      {Show::Rewarded, "AD 1/3", false},
      {Show::DismissedEarly, "AD 1/3", false},
      {Show::Rewarded, "AD 2/3", false},
      {Show::Rewarded, "AD 2/3", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    game().ads()->ScriptShow(unit, s.show);
    ASSERT_TRUE(game().Tap("PanelShop/btnHolder/btnBuyAd")) << game().lastError();
    game().Advance(8);  // shown, closed, and the next video loaded
    EXPECT_EQ(ShopDataManager::IsOwned(1005), s.owned);
    if (!s.owned)
      EXPECT_EQ(game().TextOf("PanelShop/btnHolder/btnBuyAd/Text").value_or(""), s.text);
  }
  EXPECT_EQ(ShopDataManager::GetAdCount(1005), 2) << "the stored count stays at 2";
  EXPECT_EQ(ShopDataManager::GetSelectedItemId(), 1005);
  EXPECT_EQ(StorageManager::GetTotalCoin(), 0);
}

// The evolution offer: from the second level on, a watched ad jumps the creature to model 4.
TEST_F(RunnerRun, TheEvolutionOfferJumpsTheCreatureToItsFourthModel) {
  game().Advance(6);
  engine::PlayerPrefs::SetInt(Tovrik::AdViewer::KeyLastForcedCrossPromoIndex, 1000);
  LoadRunner();
  EXPECT_FALSE(game().Has("RunnerUi/playerEvolvePanel")) << "not on the first level";
  engine::PlayerPrefs::SetInt("current_scene", 1);
  LoadRunner();
  ASSERT_TRUE(game().Has("RunnerUi/playerEvolvePanel/btnTryIt"));
  const float ceiling = Follower().MaxSpeed;
  game().ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), Show::Rewarded);
  ASSERT_TRUE(game().Tap("RunnerUi/playerEvolvePanel/btnTryIt")) << game().lastError();
  game().Advance(4);
  EXPECT_EQ(Rules().Index, 4);
  EXPECT_EQ(Manager().Level, 12);
  EXPECT_NEAR(Follower().MaxSpeed - ceiling, 3, 1e-4);
  EXPECT_FALSE(game().Has("RunnerUi/playerEvolvePanel"));
  // No thanks on the next showing closes it; the run's start hides it anyway.
  LoadRunner();
  ASSERT_TRUE(game().Tap("RunnerUi/playerEvolvePanel/btnNoThanks")) << game().lastError();
  EXPECT_FALSE(game().Has("RunnerUi/playerEvolvePanel"));
  LoadRunner();
  Manager().StartIt();
  game().Step(1);
  EXPECT_FALSE(game().Has("RunnerUi/playerEvolvePanel"));
}

}  // namespace
}  // namespace Quakestride::runnertest
