/*
 * Checks the element tables and what is computed from them: names, power factors, art ids,
 * rarities and the creation of a league team. A battle number and a league count give a target
 * strength, the target selects triples of elements whose factors add up to nearly that, and each
 * element of the drawn triple becomes one creature. Random draws and the creatures of an element
 * are passed in as functions, which makes the team predictable.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "src/village/rules/Elements.h"

namespace {

TEST(ElementsTest, NamesFactorsAndArtIds) {
  EXPECT_EQ(Elements::NameOfElement(0), "");
  EXPECT_EQ(Elements::NameOfElement(2), "Fire");
  EXPECT_EQ(Elements::NameOfElement(12), "Legendary");
  EXPECT_EQ(Elements::NameOfElement(13), "");
  // The result is the mean of two factors: 1.0 for element 5 and 1.1 for element 1 give 1.05.
  // Unreadable text counts as 1.0.
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(5, "1,3"), 1.05);
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(0, "0"), 1.0);
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(1, "junk"), (1.1 + 1.0) / 2);
  EXPECT_EQ(Elements::InAppProductBGIdForElementId(12), 7724);
  // An id without a name still gets an art id: 13 has its own result here, and the glow of 0
  // equals that of 1.
  EXPECT_EQ(Elements::InAppProductBGIdForElementId(13), 7713);
  EXPECT_EQ(Elements::InAppProductGlowIdForElementId(1), 7701);
  EXPECT_EQ(Elements::InAppProductGlowIdForElementId(0), 7701);
  // The number in the file name is not the element id: element 3 uses the egg numbered 4.
  EXPECT_EQ(Elements::EggNameForElementId(3), "nursery-egg-candy-element-id-4.png");
  EXPECT_EQ(Elements::CandyIdForElementId(40), 40);
  EXPECT_EQ(Elements::SPProductStageIdForCandyElementId(99), 5500);
  EXPECT_EQ(Elements::SPProductGlowIdForCandyElementId(12), 5605);
}

TEST(ElementsTest, ElementByLevelFollowsTheRankOfThePowerFactors) {
  // Entry n is the element with the n-th smallest power factor. Levels above 12 stay on element
  // 12, and level 0 is treated like level 1.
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
  // The cases sit on the edges of the ranges: 5 is still rarity 1 and 6 is already 2. Values
  // outside 1 to 150 end up as rarity 5.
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

TEST(ElementsTest, LeagueTargetGrowsWithBattleAndLeaguesUpToTheCap) {
  struct Case {
    int battleId, leagues;
    double target;
  };
  // Battle 15 without leagues is the base of 3.0. Each battle adds 0.02 and a league 0.14, so
  // battle 1 gives 3.0 - 14 * 0.02 = 2.72. Battle 200 would reach 6.7 and is held at 4.65.
  for (const Case c : {Case{15, 0, 3.0}, Case{16, 0, 3.02}, Case{15, 1, 3.14}, Case{1, 0, 2.72},
                       Case{200, 0, 4.65}, Case{15, 50, 4.65}})
    EXPECT_DOUBLE_EQ(Elements::LeagueTarget(c.battleId, c.leagues), c.target)
        << c.battleId << "/" << c.leagues;
}

TEST(ElementsTest, LeagueTeamPicksATripleNearTheTargetAndOneCreatureOfEach) {
  // Element 5 (factor 1.0) has creatures 50 and 51; every other element only the fallback's 20.
  const std::map<int, std::vector<int>> catalogue = {{5, {50, 51}}, {2, {20}}};
  const Elements::ElementProducts products = [&](int e) {
    const auto it = catalogue.find(e);
    return it == catalogue.end() ? std::vector<int>{} : it->second;
  };
  std::vector<std::pair<int, int>> draws;
  // Taking the top of each range shows that the last entry can be reached, and the recorded bounds
  // show how many choices there were.
  const Elements::Draw last = [&](int lo, int hi) {
    draws.emplace_back(lo, hi);
    return hi - 1;
  };
  // Target 3.0: three of the weakest element is the only triple.
  ASSERT_EQ(Elements::LeagueTriples(3.0).size(), 1u);
  // The first draw picks the triple 5, 5, 5 from one candidate; the creature draws then choose
  // between 50 and 51 and take 51.
  EXPECT_EQ(Elements::GetProductLeagueFinish(15, 0, last, products),
            (std::vector<int>{51, 51, 51}));
  EXPECT_EQ(draws.front(), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(draws.back(), (std::pair<int, int>{0, 2}));  // the last creature can be drawn

  // Target 2.72 is below every sum, and so are 2.62 and 2.52: the third empty pass sets 3.6.
  draws.clear();
  const auto team = Elements::GetProductLeagueFinish(1, 0, last, products);
  const auto near36 = Elements::LeagueTriples(3.6);
  ASSERT_FALSE(near36.empty());
  // The size of the first range shows which target was finally used: it must equal the number of
  // triples for 3.6.
  EXPECT_EQ(draws.front(), (std::pair<int, int>{0, static_cast<int>(near36.size())}));
  ASSERT_EQ(team.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(team[i], near36.back()[i] == 5 ? 51 : 20) << i;  // element 2 stands in for the rest
  for (const auto& t : near36) {
    // The sum is built in float like the bounds. In double, a triple lying exactly on an edge
    // could fall on the wrong side.
    const float sum = static_cast<float>(Elements::PowerFactor(t[0])) +
                      static_cast<float>(Elements::PowerFactor(t[1])) +
                      static_cast<float>(Elements::PowerFactor(t[2]));
    EXPECT_TRUE(sum >= 3.6f - 0.1f && sum <= 3.6f);
  }
}

}  // namespace
