/*
 * Works out what the evolve screen shows for a creature's step to its next tier, without changing
 * the creature. For starts with the next level, stats and age equal to the present ones and then
 * adds the new tier's gains, so an early return leaves evolvable false and the price 0.
 */
#include "src/village/upgrade/EvolvePreview.h"

#include "src/core/TagManager.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/village/rules/LevelUpEvolve.h"

// Both limits belong to the older stage: a creature exactly at the adult level is already 4, one
// level below it is still 1.
int EvolvePreview::AgeAt(int level) {
  if (level < TagManager::GetAdultAgeLevelOf()) return 1;
  if (level < TagManager::GetLegendaryAgeLevelOf()) return 4;
  return 7;
}

EvolvePreview EvolvePreview::For(const ProductData& p) {
  EvolvePreview preview;
  if (!p.myProduct || !p.myFighter || !p.productInfo) return preview;
  const auto& f = *p.myFighter;
  preview.currentLevel = preview.nextLevel = p.myProduct->my_level;
  preview.currentStats = preview.nextStats = {f.power, f.health, f.attack, f.defence};
  preview.currentCap = p.fighterEvolveInfo ? p.fighterEvolveInfo->level_capacity : 0;
  preview.currentAge = preview.nextAge = AgeAt(preview.currentLevel);
  const int tier = p.myProduct->my_tier + 1;
  const auto evolve = DBFighterEvolve::Create(tier, p.productInfo->rarity);
  if (!evolve) return preview;
  preview.nextCap = evolve->level_capacity;
  const auto update = DBFighterUpdate::Create(tier, p.productInfo->rarity);
  // Without a growth row of the new tier the rule gives no free level.
  if (update) preview.nextLevel += 1;
  const std::array<int, kStats> evolveGain = {evolve->power, evolve->health, evolve->attack,
                                              evolve->defence};
  std::array<int, kStats> levelGain{};
  if (update) levelGain = {update->power, update->health, update->attack, update->defence};
  // With 100 power, an evolve gain of 20 and a level gain of 5 the next value is 125; without a
  // growth row levelGain stays zero and it is 120.
  for (std::size_t k = 0; k < kStats; ++k)
    preview.nextStats[k] = preview.currentStats[k] + evolveGain[k] + levelGain[k];
  preview.nextAge = AgeAt(preview.nextLevel);
  // A tier with no price gives an empty charge, which is what makes the step not evolvable.
  const std::string charge = LevelUpEvolve::EvolveCharge(evolve->evolve_price.value_or(""));
  preview.evolvable = !charge.empty();
  preview.price = preview.evolvable ? ResourcesData::GetAmountResource(charge, 1) : 0;
  return preview;
}
