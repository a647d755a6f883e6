#include <gtest/gtest.h>

#include "src/village/rules/Elements.h"

namespace {

TEST(ElementsTest, NamesFactorsAndArtIds) {
  EXPECT_EQ(Elements::NameOfElement(0), "");
  EXPECT_EQ(Elements::NameOfElement(2), "Fire");
  EXPECT_EQ(Elements::NameOfElement(12), "Legendary");
  EXPECT_EQ(Elements::NameOfElement(13), "");
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(5, "1,3"), 1.05);
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(0, "0"), 1.0);
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(1, "junk"), (1.1 + 1.0) / 2);
  EXPECT_EQ(Elements::InAppProductBGIdForElementId(12), 7724);
  EXPECT_EQ(Elements::InAppProductBGIdForElementId(13), 7713);
  EXPECT_EQ(Elements::InAppProductGlowIdForElementId(1), 7701);
  EXPECT_EQ(Elements::InAppProductGlowIdForElementId(0), 7701);
  EXPECT_EQ(Elements::EggNameForElementId(3), "nursery-egg-candy-element-id-4.png");
  EXPECT_EQ(Elements::CandyIdForElementId(40), 40);
  EXPECT_EQ(Elements::SPProductStageIdForCandyElementId(99), 5500);
  EXPECT_EQ(Elements::SPProductGlowIdForCandyElementId(12), 5605);
}

TEST(ElementsTest, ElementByLevelFollowsTheRankOfThePowerFactors) {
  const int expected[] = {5, 2, 1, 6, 7, 4, 3, 8, 9, 10, 11, 12, 12, 12};
  for (int level = 1; level <= 14; ++level)
    EXPECT_EQ(Elements::ElementIdForLevel(level), expected[level - 1]) << level;
  EXPECT_EQ(Elements::ElementIdForLevel(0), 5);
}

TEST(ElementsTest, RarityRangesTurnsAndNames) {
  struct Case {
    int probability;
    int rarity;
  };
  for (const Case c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{40, 3}, Case{41, 4}, Case{150, 5},
                       Case{0, 5}, Case{151, 5}})
    EXPECT_EQ(Elements::RarityIypeForProbability(c.probability), c.rarity) << c.probability;
  EXPECT_EQ(Elements::GetFightTurnfromRarityType(1), 4);
  EXPECT_EQ(Elements::GetFightTurnfromRarityType(9), 2);
  EXPECT_EQ(Elements::GetFightTurnfromProbality(10), 3);
  EXPECT_EQ(Elements::NameOfRarity(3), "Warrior");
  EXPECT_EQ(Elements::NameOfRarity(6), "");
  EXPECT_EQ(Elements::GetProbabilityRangeOfRarity(1), "1,5");
  EXPECT_TRUE(Elements::LowHighRarityForType(7).empty());
}

}  // namespace
