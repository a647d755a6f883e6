/*
 * Turns a product's data into the state a fighter carries through a battle: health, age, size and
 * skills. Create works in a fixed order, since the level decides the age, the age decides the
 * scale, and the level also decides how the skills unlock. The accessors below it read the product
 * rows again on each call and fall back to plain values when a row is absent.
 */
#include "src/village/battle/FighterObjects.h"

#include "src/core/ProcessSingleton.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/Objects.h"
#include "src/data/products/ProductData.h"
#include "src/data/skills/SkillString.h"

namespace {
// The run's battle creature size (1.0 until set).
struct AnimalSize {
  float value = 1.0f;
};

constexpr int kAgeYoung = 1;
constexpr int kAgeMiddle = 4;
constexpr int kEnergyInBattle = 4;
constexpr int kDefaultSkillId = 8001;

// Age level 1 gives 1.0 and 4 gives 1.15; every other value, not just higher ones, gives 1.3.
float ScaleForAge(int ageLevel) {
  if (ageLevel == kAgeYoung) return 1.0f;
  if (ageLevel == kAgeMiddle) return 1.15f;
  return 1.3f;
}
}  // namespace

std::shared_ptr<FighterObjects> FighterObjects::Create(
    const std::shared_ptr<ProductData>& productData, bool isOwned, int selectedBattle) {
  auto fighter = std::make_shared<FighterObjects>();
  fighter->productData = productData;
  fighter->isOwned = isOwned;
  fighter->fighterAttributes = FighterAttributes::Create(productData.get());
  // A fighter enters at full health, so its bar starts filled.
  fighter->health = fighter->maxHealth = fighter->fighterAttributes.health;
  if (productData && productData->myFighter) {
    // An owned creature counts by its product row's level; an opponent, or an owned one without
    // that row, counts by the fighter row's.
    fighter->productLevel = isOwned && productData->myProduct
                                ? productData->myProduct->my_level
                                : productData->myFighter->fighter_level;
    // The shared fighter model carries the battle's energy; a later save of the row stores it.
    productData->myFighter->energy = kEnergyInBattle;
  }
  if (productData && productData->fighterInfo) {
    fighter->ageLevel = Objects::ProductAgeLevel(fighter->productLevel, *productData->fighterInfo);
    fighter->ageSuffix =
        Objects::ProductAgeSuffix(fighter->productLevel, *productData->fighterInfo);
  }
  // Placed after the age taken from the level, to override it, and before the scale, so that
  // opponents in battles 5 and 10 get 1.15 whatever their level.
  if (!isOwned && (selectedBattle == 5 || selectedBattle == 10)) fighter->ageLevel = kAgeMiddle;
  fighter->fighterScaleFactor = ScaleForAge(fighter->ageLevel);
  // Both rows are needed here. A missing catalogue text becomes "0", for which LoadSkills returns
  // an empty list.
  if (productData && productData->fighterInfo && productData->myFighter)
    fighter->allSkillInfo =
        LoadSkills(productData->fighterInfo->skills.value_or("0"),
                   productData->myFighter->skills.value_or("0"), fighter->productLevel,
                   [](int skillId) { return DBSkillInfo::Create(skillId); });
  return fighter;
}

// The level at which a skill position opens, counted from zero. Positions past the third give 0,
// which a product level of zero or more already meets.
int FighterObjects::GetSkillUnlockLevel(int index) {
  switch (index) {
    case 0:
      return 1;
    case 1:
      return 11;
    case 2:
      return 31;
    default:
      return 0;
  }
}

std::vector<DBSkillInfo> FighterObjects::LoadSkills(const std::string& catalogueSkills,
                                                    const std::string& fighterSkills,
                                                    int productLevel, const SkillLookup& lookup) {
  std::vector<DBSkillInfo> out;
  if (catalogueSkills == "0") return out;
  const std::vector<SkillEntry> entries = SkillString::Parse(fighterSkills);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An entry with id 0 is looked up as the default skill; a lookup that yields id 0 is dropped
    // from the list.
    DBSkillInfo skill = lookup(entries[i].id == 0 ? kDefaultSkillId : entries[i].id);
    if (skill.skillid == 0) continue;
    // Uses the place in the fighter's entries and not in the output, so a dropped skill does not
    // shift the unlock levels of those after it.
    const int positionLevel = GetSkillUnlockLevel(static_cast<int>(i));
    // At product level 20, position 1 has passed its 11 and takes 11, while position 2 falls short
    // of 31 and takes the level written in its entry.
    skill.unlock_level = productLevel >= positionLevel ? positionLevel : entries[i].level;
    out.push_back(std::move(skill));
  }
  return out;
}

int FighterObjects::ElementId() const {
  return productData && productData->productInfo ? productData->productInfo->elementid : 0;
}

int FighterObjects::ProductId() const {
  return productData && productData->productInfo ? productData->productInfo->productid : 0;
}

std::string FighterObjects::Name() const {
  if (productData && productData->productInfo)
    return productData->productInfo->product_name.value_or("Fighter");
  return "Fighter";
}

int FighterObjects::FighterLevel() const {
  // Prefers the fighter row's level, so for an owned creature this can differ from productLevel,
  // which Create takes from the product row.
  return productData && productData->myFighter ? productData->myFighter->fighter_level
                                               : productLevel;
}

float FighterObjects::fightDragonAnimalSize() {
  // One value shared by the whole process: setting it affects every later reader, not a single
  // fighter.
  return core::ProcessSingleton<AnimalSize>::Get().value;
}

void FighterObjects::setFightDragonAnimalSize(float size) {
  core::ProcessSingleton<AnimalSize>::Get().value = size;
}
