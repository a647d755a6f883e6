/*
 * Answers the balancing questions of the creature collection from two constant tables, one of
 * elements and one of rarity classes. Lookups by id go through Element and Rarity, which give null
 * outside their table, and the calling method then supplies its own fallback. League opponents
 * take a longer path: LeagueTarget turns battle progress into a strength, LeagueTriples lists the
 * element triples near it, and GetProductLeagueFinish draws one triple and then a creature for
 * each of its elements. The tables are never written, so the methods need no set order of calls.
 */
#include "src/village/rules/Elements.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/prefs/PrefStore.h"
#include "src/core/TagManager.h"
#include "src/data/lands/DBProductsLandInfo.h"
#include "src/data/products/DBProductInfo.h"

namespace {

struct ElementRow {
  const char* name;
  double powerFactor;
  int candy;
  int stage;
  int glow;
};

// The position is the key: id 1 is the first row, so inserting or reordering rows changes what
// every stored element id means. Rows with the same candy id also share stage and glow, as Water
// and Air do with 1, 5502 and 5602. Powers are all different, which ElementIdForLevel relies on.
constexpr std::array<ElementRow, Elements::kElementCount> kElements = {{
    {"Water", 1.1, 1, 5502, 5602},
    {"Fire", 1.05, 6, 5501, 5601},
    {"Nature", 1.3, 4, 5500, 5600},
    {"Air", 1.25, 1, 5502, 5602},
    {"Earth", 1.0, 4, 5500, 5600},
    {"Electric", 1.15, 5, 5504, 5604},
    {"Magic", 1.2, 7, 5503, 5603},
    {"Moon", 1.35, 7, 5503, 5603},
    {"Sun", 1.4, 5, 5504, 5604},
    {"War", 1.45, 6, 5501, 5601},
    {"King", 1.5, 5, 5504, 5604},
    {"Legendary", 1.55, 2, 5505, 5605},
}};

struct RarityRow {
  int type;
  int low;
  int high;
  const char* name;
  int turns;
};

// The ranges join without gap or overlap from 1 to 150, so a probability in that span matches
// exactly one row. Keep this when changing a bound, because the search takes the first match.
constexpr std::array<RarityRow, Elements::kRarityCount> kRarities = {{
    {1, 1, 5, "Mage", 4},
    {2, 6, 15, "Ranger", 3},
    {3, 16, 40, "Warrior", 3},
    {4, 41, 80, "Assassin", 2},
    {5, 81, 150, "Priest", 2},
}};

// Checks the range before subtracting 1, so 0, negative ids and ids above 12 give null instead of
// an index outside the array.
const ElementRow* Element(int id) {
  return id >= 1 && id <= Elements::kElementCount ? &kElements[static_cast<std::size_t>(id - 1)]
                                                  : nullptr;
}
const RarityRow* Rarity(int type) {
  for (const auto& row : kRarities)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

std::string Elements::NameOfElement(int element) {
  const ElementRow* row = Element(element);
  return row ? row->name : "";
}

std::string Elements::NameOfElement(const DBProductsLandInfo& land) {
  // Land without an element shows its own name; elementid 2 gives "Fire Habitat".
  if (land.elementid <= 0) return land.land_name.value_or("");
  return NameOfElement(land.elementid) + " Habitat";
}

double Elements::PowerFactor(int elementId) {
  const ElementRow* row = Element(elementId);
  return row ? row->powerFactor : 1.0;
}

// Only the first id of the list counts: for element 3 and "1,5" the result is (1.3 + 1.1) / 2 =
// 1.2.
double Elements::FactorForElement(int elementId, const std::string& otherElements) {
  int other = 0;
  try {
    // Without a comma, find gives npos and substr keeps the whole text. Empty or non-numeric text
    // makes stoi throw, as does a number too large for int; the id then becomes 0, whose factor is
    // 1.0.
    other = std::stoi(otherElements.substr(0, otherElements.find(',')));
  } catch (const std::exception&) {
    other = 0;
  }
  return (PowerFactor(elementId) + PowerFactor(other)) / 2.0;
}

double Elements::RarityFactorForProduct(const DBProductInfo* productInfo) {
  if (!productInfo) return 1.0;
  const double multiplier = TagManager::RarityFactorMultiplier() / 100.0;
  // The bonus shrinks as the rarity number grows and is gone at 5. With a multiplier of 50
  // percent, rarity 1 gives 1 + 4 x 0.5 / 5 = 1.4 and rarity 5 gives 1.0.
  return 1.0 + (5 - productInfo->rarity) * multiplier / 5.0;
}

// Sorts a copy of the factors and then looks up which row owns the one at the wanted rank. Level 3
// picks 1.1 from 1.0, 1.05, 1.1, which is Water, id 1.
int Elements::ElementIdForLevel(int level) {
  std::array<double, kElementCount> sorted{};
  for (std::size_t i = 0; i < kElements.size(); ++i) sorted[i] = kElements[i].powerFactor;
  std::stable_sort(sorted.begin(), sorted.end());
  const int index = std::clamp(level - 1, 0, kElementCount - 1);
  // Comparing doubles with == works here because the sorted values are unchanged copies of the
  // table's.
  for (std::size_t i = 0; i < kElements.size(); ++i)
    if (kElements[i].powerFactor == sorted[static_cast<std::size_t>(index)])
      return static_cast<int>(i) + 1;
  return kElementCount;
}

std::vector<int> Elements::LowHighRarityForType(int rarityType) {
  const RarityRow* row = Rarity(rarityType);
  if (!row) return {};
  return {row->low, row->high};
}

std::string Elements::GetProbabilityRangeOfRarity(int rarity) {
  const auto range = LowHighRarityForType(rarity);
  if (range.empty()) return "";
  return std::to_string(range[0]) + "," + std::to_string(range[1]);
}

int Elements::RarityIypeForProbability(int probability) {
  for (const auto& row : kRarities)
    if (probability >= row.low && probability <= row.high) return row.type;
  return 5;
}

int Elements::GetFightTurnfromRarityType(int rarityType) {
  const RarityRow* row = Rarity(rarityType);
  return row ? row->turns : 2;
}

// Goes from probability to type to turns: 20 lies in 16 to 40, so type 3 and 3 turns. A value
// outside all ranges counts as type 5 and gets 2.
int Elements::GetFightTurnfromProbality(int probability) {
  return GetFightTurnfromRarityType(RarityIypeForProbability(probability));
}

std::string Elements::NameOfRarity(int rarityType) {
  const RarityRow* row = Rarity(rarityType);
  return row ? row->name : "";
}

// An id outside the table is returned unchanged, so EggNameForElementId still builds a file name
// from it. Element 4 maps to candy 1 and therefore uses the same egg picture as element 1.
int Elements::CandyIdForElementId(int elementid) {
  const ElementRow* row = Element(elementid);
  return row ? row->candy : elementid;
}

std::string Elements::EggNameForElementId(int elementid) {
  return "nursery-egg-candy-element-id-" + std::to_string(CandyIdForElementId(elementid)) + ".png";
}

std::string Elements::GetPackNameForProduct(int productId) {
  const auto info = DBProductInfo::GetProductInfo(productId);
  if (!info || !Element(info->elementid)) return "";
  return "elementalpack" + std::to_string(info->elementid);
}

int Elements::SPProductStageIdForCandyElementId(int elementid) {
  const ElementRow* row = Element(elementid);
  return row ? row->stage : 5500;
}

int Elements::SPProductGlowIdForCandyElementId(int elementid) {
  const ElementRow* row = Element(elementid);
  return row ? row->glow : 5600;
}

int Elements::InAppProductBGIdForElementId(int elementid) {
  // Elements 1 to 12 take 7713 to 7724, directly above the glow ids 7701 to 7712. The fallback is
  // the id of element 1 in both methods.
  return Element(elementid) ? 7712 + elementid : 7713;
}

int Elements::InAppProductGlowIdForElementId(int elementid) {
  return Element(elementid) ? 7700 + elementid : 7701;
}

double Elements::LeagueTarget(int battleId, int leaguesCompleted) {
  const double strongest = 3 * kElements.back().powerFactor;
  // The cap is 3 x 1.55 = 4.65. Battle 10 after 2 leagues gives 3 + 0.02 x (10 + 14 - 15) = 3.18,
  // while battle 1 with no league gives 2.72, below the weakest possible sum of 3.0.
  const double target = std::min(3.0 + 0.02 * (battleId + 7 * leaguesCompleted - 15), strongest);
  return std::round(target * 100.0) / 100.0;
}

std::vector<std::array<int, 3>> Elements::LeagueTriples(double target) {
  std::vector<std::array<int, 3>> out;
  const float high = static_cast<float>(target);
  const float low = high - 0.1f;
  for (int a = 1; a <= kElementCount; ++a)
    for (int b = 1; b <= kElementCount; ++b)
      for (int c = 1; c <= kElementCount; ++c) {
        // Each factor is narrowed to float before adding, and the bounds are floats too. Mixing in
        // doubles could move a sum that sits right on a bound to the other side of it.
        const float sum = static_cast<float>(PowerFactor(a)) + static_cast<float>(PowerFactor(b)) +
                          static_cast<float>(PowerFactor(c));
        if (sum >= low && sum <= high) out.push_back({a, b, c});
      }
  return out;
}

std::vector<int> Elements::GetProductLeagueFinish(int battleId, const Draw& draw) {
  return GetProductLeagueFinish(
      battleId, engine::PlayerPrefs::GetInt("totalLeagueCompleted", 0), draw, [](int elementId) {
        std::vector<int> ids;
        for (const auto& info : DBProductInfo::GetElementaLALLProducts(elementId, 0))
          ids.push_back(info->productid);
        return ids;
      });
}

std::vector<int> Elements::GetProductLeagueFinish(int battleId, int leaguesCompleted,
                                                  const Draw& draw,
                                                  const ElementProducts& products) {
  constexpr int kFallbackElement = 2;
  constexpr double kThirdPassTarget = 3.6;
  double target = LeagueTarget(battleId, leaguesCompleted);
  std::vector<std::array<int, 3>> triples = LeagueTriples(target);
  // The smallest sum is three of the weakest factor, so a target at 3.6 always finds a triple.
  for (int emptyPass = 1; triples.empty(); ++emptyPass) {
    target = emptyPass == 3 ? kThirdPassTarget : target - 0.1;
    triples = LeagueTriples(target);
  }
  // Every candidate can be drawn, the last one as well.
  const auto& triple = triples[static_cast<std::size_t>(draw(0, static_cast<int>(triples.size())))];
  std::vector<int> out;
  for (const int element : triple) {
    std::vector<int> ids = products(element);
    if (ids.empty()) ids = products(kFallbackElement);
    // An element is skipped when neither it nor the fallback has creatures, so the team can be
    // smaller than three. Repeated elements are drawn separately and may give the same creature
    // twice.
    if (ids.empty()) continue;
    out.push_back(ids[static_cast<std::size_t>(draw(0, static_cast<int>(ids.size())))]);
  }
  return out;
}
