/*
 * Turns a creature's level into an age stage and the stage into a one-letter suffix. The overloads
 * lead down to two rules: one compares the level with the fighter's adult and legendary levels,
 * the other maps the stage to a letter.
 */
#include "src/data/products/Objects.h"

#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/products/DBMyProduct.h"
#include "src/core/TagManager.h"

int Objects::ProductLevel(const DBMyProduct& myProduct) {
  return myProduct.my_level;
}

// With an adult level of 10 and a legendary level of 20, level 9 gives 1, level 10 gives 4 and
// level 20 gives 7.
int Objects::ProductAgeLevel(int level, const DBFighterInfo& fighterInfo) {
  if (level < TagManager::GetAdultAgeLevelOf(fighterInfo)) return 1;
  if (level >= TagManager::GetLegendaryAgeLevelOf(fighterInfo)) return 7;
  return 4;
}

int Objects::ProductAgeLevel(const DBMyProduct& myProduct, const DBFighterInfo& fighterInfo) {
  return ProductAgeLevel(myProduct.my_level, fighterInfo);
}

int Objects::ProductAgeLevel(const DBMyProduct& myProduct) {
  return ProductAgeLevel(myProduct.my_level, *DBFighterInfo::GetFighterInfo(myProduct.productid));
}

// Takes a stage, not a level: any number other than 1 and 7 gives "b".
std::string Objects::ProductAgeSuffix(int ageLabel) {
  if (ageLabel == 1) return "a";
  if (ageLabel == 7) return "c";
  return "b";
}

std::string Objects::ProductAgeSuffix(int level, const DBFighterInfo& fighterInfo) {
  return ProductAgeSuffix(ProductAgeLevel(level, fighterInfo));
}

std::string Objects::ProductAgeSuffix(const DBMyProduct& myProduct,
                                      const DBFighterInfo& fighterInfo) {
  return ProductAgeSuffix(myProduct.my_level, fighterInfo);
}

std::string Objects::ProductAgeSuffix(const DBMyProduct& myProduct) {
  return ProductAgeSuffix(myProduct.my_level, *DBFighterInfo::Create(myProduct.productid));
}
