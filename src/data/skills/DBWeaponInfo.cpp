/*
 * Turns skill ids into weapon models and forwards weapon rows to the player database. Both list
 * builders use FighterSkills templates, which call Create(int) once per id and, for a fighter,
 * then set the level.
 */
#include "src/data/skills/DBWeaponInfo.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Table.h"
#include "src/data/skills/FighterSkills.h"
#include "src/data/skills/weapons.h"

DBWeaponInfo DBWeaponInfo::Create(int pk) {
  DBWeaponInfo model;
  model.init(pk);
  return model;
}

// The key is ignored, so the fields keep their defaults: an entry "5-2" ends as weaponid 0 with
// unlock_level 2, set by ModelsOfFighter afterwards.
bool DBWeaponInfo::init(int _pk) {
  return true;
}

std::vector<DBWeaponInfo> DBWeaponInfo::WeaponsForProducts(int _productId) {
  return FighterSkills::ModelsOfSpecies<DBWeaponInfo>(_productId);
}

std::vector<DBWeaponInfo> DBWeaponInfo::UnlockedWeaponsOfFighter(int _fighterId) {
  return FighterSkills::ModelsOfFighter<DBWeaponInfo>(_fighterId);
}

int DBWeaponInfo::WeaponLevelOfProduct(int _afid, int _weaponid) {
  return FighterSkills::LevelOfFighter(_afid, _weaponid);
}

void DBWeaponInfo::InsertWeaponsInDatabase(weapons& _weapon) {
  db::Table<weapons>::Insert(DatabaseManager::Player(), _weapon);
}

void DBWeaponInfo::UpdateWeaponsInDatabaseByPK(const weapons& _weapon) const {
  db::Table<weapons>::Update(DatabaseManager::Player(), _weapon);
}

void DBWeaponInfo::DeleteWeaponFromDatabase(int _primaryKey) const {
  db::Table<weapons>::Delete(DatabaseManager::Player(), _primaryKey);
}
