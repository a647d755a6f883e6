/*
 * Drives the jigsaw's key refill, prize claim and panel over a wall clock that the tests move by
 * hand. Keys and uncovered pieces live in the preferences, so a test can write them directly and
 * the next model call reads them. Time alone does not raise the stored count: CatchUp turns
 * elapsed hours into keys, so the tests call it before they expect a refill. A product id of 0
 * means no prize is left, and that state blocks both spending and claiming.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shop/jigsaw/JigsawModel.h"
#include "src/shop/jigsaw/PanelJigsaw.h"
#include "src/shop/pass/PanelFreePass.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

// Within this namespace the fixture hides the global namespace of the same name, which is why the
// panel is written with a leading :: below.
class Jigsaw : public rewardtest::RewardRun {};

TEST_F(Jigsaw, KeysRefillHourlyFromTheFirstKeySpent) {
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(JigsawModel::kKeyStartTimeKey));
  for (int p = 0; p < 3; ++p) ASSERT_TRUE(JigsawModel::UseKey(p));
  EXPECT_FALSE(JigsawModel::UseKey(3)) << "no key left";
  EXPECT_FALSE(JigsawModel::UseKey(0));
  // Two full hours of the 2.5 give two keys, and the half hour left over counts towards the third:
  // 3600 - 1800 = 1800 seconds to go.
  MoveWallClock(2.5 * 3600);
  JigsawModel::CatchUp();
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 1800);
  JigsawModel::AddAdKeys();  // a video at 2 keys
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
  // At the cap of three no refill is running, so the wait reads 0.
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 0);
  MoveWallClock(10 * 3600);
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
}

TEST_F(Jigsaw, AClockSetBackAddsNoKeyAndNeverGoesNegative) {
  ASSERT_TRUE(JigsawModel::UseKey(4));
  MoveWallClock(-5 * 3600);
  JigsawModel::CatchUp();
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
  // The clock is now five hours before the spend. The wait is held to one full hour where plain
  // subtraction would give six.
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 3600);
  // This puts the clock 3599 seconds after the spend, so the key is still one second away.
  MoveWallClock(5 * 3600 + 3599);
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 1);
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
  MoveWallClock(1);
  JigsawModel::CatchUp();
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
  engine::PlayerPrefs::SetInt(JigsawModel::kKeyCountKey, -7);  // a damaged value
  EXPECT_EQ(JigsawModel::KeyCount(), 0);
}

TEST_F(Jigsaw, ACompletedJigsawPaysItsCreatureAndThreeStarsOnce) {
  const int prize = JigsawModel::GetCurrentProductId();
  ASSERT_NE(prize, 0);
  EXPECT_FALSE(JigsawModel::Claim()) << "not complete";
  // Uncovers the pieces through their stored flags, since three keys could not open them all.
  for (int p = 0; p < JigsawModel::kPieces; ++p)
    engine::PlayerPrefs::SetInt("Item_" + std::to_string(p), 1);
  EXPECT_TRUE(JigsawModel::Claim());
  EXPECT_TRUE(ProductData::IsMyProduct(prize));
  EXPECT_EQ(PanelFreePass::StarCount(), 3);
  // A claim covers the pieces again and moves on to another prize, so the second Claim fails as
  // not complete and adds no stars.
  EXPECT_FALSE(JigsawModel::AllUncovered());
  EXPECT_FALSE(JigsawModel::Claim());
  EXPECT_EQ(PanelFreePass::StarCount(), 3);
  EXPECT_NE(JigsawModel::GetCurrentProductId(), prize);
}

// With every prize creature owned nothing is spent on the jigsaw: no key on a piece, no video
// for keys, and the panel offers neither.
TEST_F(Jigsaw, WithNoPrizeLeftNoKeyOrVideoIsSpent) {
  for (const auto& prize : DBProductInfo::GetAllJigsawProductsInfo())
    ASSERT_TRUE(ProductData::BuyProductFinal(prize, true));
  ASSERT_EQ(JigsawModel::GetCurrentProductId(), 0);
  EXPECT_FALSE(JigsawModel::UseKey(0));
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
  EXPECT_FALSE(JigsawModel::IsUncovered(0));
  // With one key of three held, neither an empty nor a full key count can be the reason the
  // presses below do nothing.
  engine::PlayerPrefs::SetInt(JigsawModel::kKeyCountKey, 1);
  engine::GameObject& root = ::Jigsaw::Scripts::PanelJigsaw::Build(canvas_);
  Step(2);
  auto& panel = *root.GetComponent<::Jigsaw::Scripts::PanelJigsaw>();
  panel.pieces[4]->Press();
  panel.btnUseKey->Press();
  panel.btnAd->Press();
  Step(40);
  EXPECT_EQ(JigsawModel::KeyCount(), 1);
  EXPECT_FALSE(JigsawModel::IsUncovered(4));
  EXPECT_FALSE(panel.btnAd->interactable());
  EXPECT_FALSE(panel.btnClaim->gameObject().activeSelf());
  EXPECT_FALSE(engine::GameObject::Find("PlaceholderAd"));
}

// The key slots light one per key held; a key spent dims the slot it flew from.
TEST_F(Jigsaw, TheKeySlotsShowTheKeysHeld) {
  engine::GameObject& root = ::Jigsaw::Scripts::PanelJigsaw::Build(canvas_);
  Step(2);
  auto& panel = *root.GetComponent<::Jigsaw::Scripts::PanelJigsaw>();
  const auto lit = [&panel] {
    int n = 0;
    // A held key's slot is pure white; any other colour counts as dimmed.
    for (const auto& slot : panel.keyList) n += slot->color() == engine::Color::white() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(), 3);
  panel.pieces[2]->Press();
  EXPECT_EQ(lit(), 2);
  Step(45);  // the key's flight and the burst
  EXPECT_TRUE(JigsawModel::IsUncovered(2));
  EXPECT_TRUE(panel.gridItems[2]->isUnlocked);
  EXPECT_FALSE(panel.gridItems[3]->isUnlocked);
  EXPECT_EQ(panel.txtKeys->text(), "2/3");
}

}  // namespace
