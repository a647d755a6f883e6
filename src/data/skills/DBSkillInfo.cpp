/*
 * Passes skill reads to FighterSkills and skill writes to the player file's weapons table. The
 * writes store the row the caller supplies, not the fields of the DBSkillInfo they are called on.
 */
#include "src/data/skills/DBSkillInfo.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Table.h"
#include "src/data/skills/FighterSkills.h"
#include "src/data/skills/weapons.h"

DBSkillInfo DBSkillInfo::Create(int pk) {
  DBSkillInfo model;
  // The id is ignored and the result is always true, so the model keeps its default values.
  model.init(pk);
  return model;
}

bool DBSkillInfo::init(int _pk) {
  return true;
}

std::vector<DBSkillInfo> DBSkillInfo::SkillsForProducts(int _productId) {
  return FighterSkills::ModelsOfSpecies<DBSkillInfo>(_productId);
}

std::vector<DBSkillInfo> DBSkillInfo::UnlockedSkillsOfFighter(int _fighterId) {
  return FighterSkills::ModelsOfFighter<DBSkillInfo>(_fighterId);
}

int DBSkillInfo::SkillLevelOfProduct(int _afid, int _skillid) {
  return FighterSkills::LevelOfFighter(_afid, _skillid);
}

void DBSkillInfo::InsertSkillsInDatabase(weapons& _skill) {
  db::Table<weapons>::Insert(DatabaseManager::Player(), _skill);
}

void DBSkillInfo::UpdateSkillsInDatabaseByPK(const weapons& _skill) const {
  db::Table<weapons>::Update(DatabaseManager::Player(), _skill);
}

// The key selects a row of weapons; this object's skillid plays no part.
void DBSkillInfo::DeleteSkillFromDatabase(int _primaryKey) const {
  db::Table<weapons>::Delete(DatabaseManager::Player(), _primaryKey);
}
