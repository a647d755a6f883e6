#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class DBProductInfo;
class DBProductsLandInfo;

// The fixed balancing tables of the creature collection: the twelve elements with their names,
// power factors and art ids, and the five rarity classes with their probability ranges, class
// names and battle turns. Element ids run 1 to 12 and rarity types 1 to 5; lookups outside those
// answer the fallbacks noted below.
class Elements {
 public:
  static constexpr int kElementCount = 12;
  static constexpr int kRarityCount = 5;

  // "" below 1 and above 12.
  static std::string NameOfElement(int element);
  // A habitat's own name when it has no element, else "<element> Habitat".
  static std::string NameOfElement(const DBProductsLandInfo& productLandInfo);
  static int NumberofElement() { return kElementCount; }
  // The mean of the power factors of elementId and of the first id in otherElements ("3,1"); an
  // id below 1 counts 1.0.
  static double FactorForElement(int elementId, const std::string& otherElements);
  static double PowerFactor(int elementId);
  static double RarityFactorForProduct(const DBProductInfo* productInfo);
  // The element whose power factor has rank `level` (1 the weakest); 12 from level 12 on, 5
  // below level 1.
  static int ElementIdForLevel(int level);
  static int NumberofRarity() { return kRarityCount; }
  static int NumberofStar() { return 5; }
  // [low, high] of the type's probability range; empty for a type not in the table.
  static std::vector<int> LowHighRarityForType(int rarityType);
  static std::string GetProbabilityRangeOfRarity(int rarity);
  // The rarity type whose range holds the value; 5 when none does.
  static int RarityIypeForProbability(int probability);
  static int GetProductRarityfromProbality(int probability) {
    return RarityIypeForProbability(probability);
  }
  // 2 for a type not in the table.
  static int GetFightTurnfromRarityType(int rarityType);
  static int GetFightTurnfromProbality(int probability);
  // "" for a type not in the table.
  static std::string NameOfRarity(int rarityType);
  static int CandyIdForElementId(int elementid);
  static std::string EggNameForElementId(int elementid);
  // "" for a product whose element is outside the table.
  static std::string GetPackNameForProduct(int productId);
  static int SPProductStageIdForCandyElementId(int elementid);
  static int SPProductGlowIdForCandyElementId(int elementid);
  static int InAppProductBGIdForElementId(int elementid);
  static int InAppProductGlowIdForElementId(int elementid);

  // A draw of an integer in [minInclusive, maxExclusive).
  using Draw = std::function<int(int minInclusive, int maxExclusive)>;
  // The product ids of an element's catalogue creatures of level 0 or below.
  using ElementProducts = std::function<std::vector<int>(int elementId)>;
  // The strength a league team aims at: 3 + 0.02 x (battleId + 7 x leagues - 15), at most three
  // of the strongest factor, to 2 decimals (halves away from zero).
  static double LeagueTarget(int battleId, int leaguesCompleted);
  // Every ordered element triple (ids 1 to 12, repeats allowed) whose factor sum, in single
  // precision, lies in [target - 0.1, target].
  static std::vector<std::array<int, 3>> LeagueTriples(double target);
  // Three creatures for a league opponent team: one element triple near the target strength
  // (lowered by 0.1 on each empty pass, and set to 3.6 at the third), then one creature of each
  // of its elements, from element 2 when an element has none. The leagues completed come from the
  // preference "totalLeagueCompleted".
  static std::vector<int> GetProductLeagueFinish(int battleId, const Draw& draw);
  static std::vector<int> GetProductLeagueFinish(int battleId, int leaguesCompleted,
                                                 const Draw& draw, const ElementProducts& products);
};
