/*
 * Checks how reward text is filtered, labelled and turned into an evolution charge. A reward is a
 * list of "resource,amount" pairs joined by semicolons, and the helpers are static functions
 * called with plain values, so no scene or database is set up.
 */
#include <gtest/gtest.h>

#include "src/village/battle/FightDragonAuto.h"
#include "src/village/battle/FightWinLoose.h"
#include "src/village/rules/LevelUpEvolve.h"

namespace {

TEST(BattleRewardTest, BucksAreTakenOutOfTheReward) {
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward("1,500;3,20;-1,40"), "1,500;-1,40");
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward("3,20"), "");  // nothing is left to pay
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward("3,20;3,5"), "");
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward(""), "");
  // Empty entries go too: neither the doubled nor the trailing semicolon is left in the result.
  EXPECT_EQ(FightDragonAuto::RemoveBucksFromReward("2,5;;1,7;"), "2,5;1,7");
}

TEST(BattleRewardTest, RowNamesAndIconsByResource) {
  struct Case {
    int id;
    const char* name;
    const char* icon;
  };
  // Ids 0 and 1 both count as coins, and an unknown id such as 9 falls back to the coin name and
  // icon.
  for (const Case c : {Case{-1, "XP", "win-resource-xp"}, Case{0, "Coins", "win-resource-coin"},
                       Case{1, "Coins", "win-resource-coin"}, Case{2, "Foods", "win-resource-food"},
                       Case{3, "Bucks", "win-resource-gems"}, Case{4, "Evo", "win-resource-evo"},
                       Case{9, "Coins", "win-resource-coin"}}) {
    EXPECT_EQ(FightWinLoose::GetNodeRewardName(c.id), c.name);
    EXPECT_EQ(FightWinLoose::GetNodeReardIcon(c.id),
              std::string("Images/Fight/WinLoose/") + c.icon);
  }
}

TEST(BattleRewardTest, TheEvolveChargeIsCoinsOfTheEvolutionMaterialAmount) {
  EXPECT_EQ(LevelUpEvolve::EvolveCharge("1,500;4,20"), "1,20");
  EXPECT_EQ(LevelUpEvolve::EvolveCharge("4,20"), "1,20");
  // With two pairs of resource 4 the last one counts: 30, neither the first amount nor the sum of
  // 40.
  EXPECT_EQ(LevelUpEvolve::EvolveCharge("4,10;4,30"), "1,30");
  EXPECT_EQ(LevelUpEvolve::EvolveCharge("1,500"), "");  // cannot be evolved into
  EXPECT_EQ(LevelUpEvolve::EvolveCharge(""), "");
}

}  // namespace
