// The end-of-level creature unlock: 20 points a showing, 40 more for an ad, the creature collected
// once at 100, a creature bought meanwhile skipped, and nothing left to offer.
#include <gtest/gtest.h>

#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/modes/runner/fishrun/screens/UnlockItemWithPercentage.h"
#include "src/services/ads/AdViewer.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

using Panel = UnlockItemWithPercentage;

engine::Transform* Canvas() {
  return &engine::GameObject::Find("RunnerCanvas")->transform();
}

// One showing of the panel played to its buttons; returns the panel (null when it closed at once).
Panel* Show(e2e::GameRun& game, int& continued) {
  Panel::Open(Canvas(), [&continued] { ++continued; });
  game.Step(1);
  game.Advance(3.2f);
  auto* obj = engine::GameObject::Find("UnlockItemWithPercentage");
  return obj ? obj->GetComponent<Panel>() : nullptr;
}

TEST_F(RunnerRun, TheUnlockFillsBy20AShowingAndTheCreatureIsCollectedOnce) {
  LoadRunner();
  int continued = 0;
  for (int expected : {20, 40, 60, 80}) {
    SCOPED_TRACE(expected);
    Panel* panel = Show(game(), continued);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Panel::kPercentKey, 0), expected);
    EXPECT_TRUE(game().Has("UnlockItemWithPercentage/btnNext"));
    EXPECT_FALSE(game().Has("UnlockItemWithPercentage/btnCollect"));
    ASSERT_TRUE(game().Tap("UnlockItemWithPercentage/btnNext")) << game().lastError();
    game().Step(1);
    EXPECT_FALSE(game().Has("UnlockItemWithPercentage")) << "the panel closes on the first press";
  }
  EXPECT_EQ(continued, 4);
  Panel* fifth = Show(game(), continued);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(game().TextOf("UnlockItemWithPercentage/txtUnlockPercentage").value_or(""), "100%");
  EXPECT_FALSE(game().Has("UnlockItemWithPercentage/btnNext"));
  fifth->CollectCallBack();
  fifth->CollectCallBack();  // a second press owns nothing more
  game().Step(1);
  EXPECT_EQ(continued, 5);
  EXPECT_TRUE(ShopDataManager::IsOwned(1002));
  EXPECT_FALSE(ShopDataManager::IsOwned(1003));
  EXPECT_EQ(ShopDataManager::GetSelectedItemId(), 1002);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Panel::kPackKey, -9), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Panel::kPercentKey, -9), 0);
}

TEST_F(RunnerRun, AnAdAdds40AndACreatureBoughtMeanwhileIsSkipped) {
  game().Advance(6);
  engine::PlayerPrefs::SetInt(Tovrik::AdViewer::KeyLastForcedCrossPromoIndex, 1000);
  LoadRunner();
  engine::PlayerPrefs::SetInt(Panel::kPackKey, 0);
  engine::PlayerPrefs::SetInt(Panel::kPercentKey, 40);
  int continued = 0;
  Panel* panel = Show(game(), continued);  // 60
  ASSERT_NE(panel, nullptr);
  game().ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(),
                           Tovrik::LocalAdMediation::Show::Rewarded);
  ASSERT_TRUE(game().Tap("UnlockItemWithPercentage/btnReveal")) << game().lastError();
  game().Advance(6);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Panel::kPercentKey, 0), 100);
  EXPECT_TRUE(game().Has("UnlockItemWithPercentage/btnCollect"));
  EXPECT_EQ(continued, 0);
  ASSERT_TRUE(game().Tap("UnlockItemWithPercentage/btnCollect")) << game().lastError();
  EXPECT_TRUE(ShopDataManager::IsOwned(1002));
  // 1003 bought in the shop meanwhile: the offer moves on to 1004 at 0, then 20.
  ShopDataManager::AddToMyItem(1003);
  ASSERT_NE(Show(game(), continued), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Panel::kPackKey, 0), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Panel::kPercentKey, 0), 20);
  ASSERT_TRUE(game().Tap("UnlockItemWithPercentage/btnNext")) << game().lastError();
  EXPECT_EQ(continued, 2);
  // Everything owned: the panel only goes on.
  for (const auto& item : ShopDataManager::Items()) ShopDataManager::AddToMyItem(item.itemId);
  Panel::Open(Canvas(), [&continued] { ++continued; });
  game().Step(2);
  EXPECT_EQ(continued, 3);
  EXPECT_FALSE(game().Has("UnlockItemWithPercentage"));
}

}  // namespace
}  // namespace Quakestride::runnertest
