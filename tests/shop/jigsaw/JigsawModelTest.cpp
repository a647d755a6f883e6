#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "src/data/products/ProductData.h"
#include "src/shop/jigsaw/JigsawModel.h"
#include "src/shop/pass/PanelFreePass.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

class Jigsaw : public rewardtest::RewardRun {};

TEST_F(Jigsaw, KeysRefillHourlyFromTheFirstKeySpent) {
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(JigsawModel::kKeyStartTimeKey));
  for (int p = 0; p < 3; ++p) ASSERT_TRUE(JigsawModel::UseKey(p));
  EXPECT_FALSE(JigsawModel::UseKey(3)) << "no key left";
  EXPECT_FALSE(JigsawModel::UseKey(0));
  MoveWallClock(2.5 * 3600);
  JigsawModel::CatchUp();
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 1800);
  JigsawModel::AddAdKeys();  // a video at 2 keys
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 0);
  MoveWallClock(10 * 3600);
  EXPECT_EQ(JigsawModel::KeyCount(), 3);
}

TEST_F(Jigsaw, AClockSetBackAddsNoKeyAndNeverGoesNegative) {
  ASSERT_TRUE(JigsawModel::UseKey(4));
  MoveWallClock(-5 * 3600);
  JigsawModel::CatchUp();
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
  EXPECT_EQ(JigsawModel::SecondsToNextKey(), 3600);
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
  for (int p = 0; p < JigsawModel::kPieces; ++p)
    engine::PlayerPrefs::SetInt("Item_" + std::to_string(p), 1);
  EXPECT_TRUE(JigsawModel::Claim());
  EXPECT_TRUE(ProductData::IsMyProduct(prize));
  EXPECT_EQ(PanelFreePass::StarCount(), 3);
  EXPECT_FALSE(JigsawModel::AllUncovered());
  EXPECT_FALSE(JigsawModel::Claim());
  EXPECT_EQ(PanelFreePass::StarCount(), 3);
  EXPECT_NE(JigsawModel::GetCurrentProductId(), prize);
}

}  // namespace
