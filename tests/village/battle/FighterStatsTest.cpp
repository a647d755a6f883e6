// What a fighter enters a battle with: the row form of its stats, its health and its scale.
#include <gtest/gtest.h>

#include <memory>

#include "src/data/fighters/DBMyFighter.h"
#include "src/data/fighters/FighterAttributes.h"
#include "src/data/products/ProductData.h"
#include "src/village/battle/FighterObjects.h"

namespace {

std::shared_ptr<ProductData> Opponent(int attack, int defence, int health, int speed, int level) {
  auto product = std::make_shared<ProductData>();
  product->myFighter = std::make_shared<DBMyFighter>();
  product->myFighter->power = 7;
  product->myFighter->attack = attack;
  product->myFighter->defence = defence;
  product->myFighter->health = health;
  product->myFighter->speed = speed;
  product->myFighter->fighter_level = level;
  return product;
}

TEST(FighterStatsTest, TheRowFormFightsWithDefencePlusHealth) {
  const auto product = Opponent(103, 70, 90, 56, 3);
  const FighterAttributes stats = FighterAttributes::Create(product.get());
  EXPECT_EQ(stats.health, 160);
  EXPECT_EQ(stats.defence, 70);
  EXPECT_EQ(stats.attack, 103);
  EXPECT_EQ(stats.power, 7);
  EXPECT_EQ(stats.speed, 56);
  EXPECT_EQ(stats.productData, product.get());

  // The fighter starts the battle at that health, full.
  const auto fighter = FighterObjects::Create(product, false, 3);
  EXPECT_EQ(fighter->health, 160);
  EXPECT_EQ(fighter->maxHealth, 160);
  EXPECT_EQ(fighter->productLevel, 3);
  EXPECT_EQ(product->myFighter->energy, 4);  // the shared model carries the battle's energy

  // Without a fighter row: the default stats (health 90, no defence added).
  const FighterAttributes none =
      FighterAttributes::Create(static_cast<const ProductData*>(nullptr));
  EXPECT_EQ(none.health, 90);
  EXPECT_EQ(none.attack, 100);
  EXPECT_EQ(none.defence, 70);
  EXPECT_EQ(none.speed, 50);
  EXPECT_EQ(none.productData, nullptr);

  // A damaged row cannot wrap the sum round.
  const auto huge = Opponent(1, 2'000'000'000, 2'000'000'000, 1, 1);
  EXPECT_GT(FighterAttributes::Create(huge.get()).health, 0);
}

TEST(FighterStatsTest, OpponentsOfBattlesFiveAndTenShowTheMiddleAge) {
  for (const int battle : {4, 5, 10}) {
    const auto fighter = FighterObjects::Create(Opponent(10, 10, 10, 10, 1), false, battle);
    const bool middle = battle == 5 || battle == 10;
    EXPECT_EQ(fighter->ageLevel, middle ? 4 : 1) << battle;
    EXPECT_FLOAT_EQ(fighter->GetScalePercentage(), middle ? 1.15f : 1.0f) << battle;
  }
}

}  // namespace
