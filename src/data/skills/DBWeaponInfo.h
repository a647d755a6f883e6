#pragma once

#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

struct weapons;

// A weapon of a fighter. No weapon is ever looked up from the database: a lookup by id gives a
// model with weaponid 0, so no fighter carries a usable weapon. The fighter skill texts ("id-level"
// entries joined by ",") are still read here. The writes address the player file's table "weapons".
class DBWeaponInfo {
 public:
  int weaponid = 0;
  db::Text weapon_name;
  int type = 0;
  int unlock_level = 0;  // the level a fighter's skill text gives the weapon, where read from one
  db::Text prices;
  db::Text attacks;
  db::Text orientation;     // column c1
  db::Text movePercentage;  // column c2
  db::Text c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBWeaponInfo::weaponid, &DBWeaponInfo::weapon_name, &DBWeaponInfo::type,
                           &DBWeaponInfo::unlock_level, &DBWeaponInfo::prices,
                           &DBWeaponInfo::attacks, &DBWeaponInfo::orientation,
                           &DBWeaponInfo::movePercentage, &DBWeaponInfo::c3, &DBWeaponInfo::c4,
                           &DBWeaponInfo::c5, &DBWeaponInfo::c6, &DBWeaponInfo::c7,
                           &DBWeaponInfo::c8, &DBWeaponInfo::c9);
  }

  static DBWeaponInfo Create() { return DBWeaponInfo{}; }
  bool init() { return true; }
  // Reads nothing: weaponid 0, unlock_level 0, the texts absent.
  static DBWeaponInfo Create(int pk);
  bool init(int _pk);

  // One Create(id) per piece of the species' skill list (fighter catalogue).
  static std::vector<DBWeaponInfo> WeaponsForProducts(int _productId);
  // The weapons of a fighter's skill text, each with its level as unlock_level.
  static std::vector<DBWeaponInfo> UnlockedWeaponsOfFighter(int _fighterId);
  // The level the fighter's skill text gives weapon _weaponid; 0 when none.
  static int WeaponLevelOfProduct(int _afid, int _weaponid);

  static void InsertWeaponsInDatabase(weapons& _weapon);
  void UpdateWeaponsInDatabaseByPK(const weapons& _weapon) const;
  void DeleteWeaponFromDatabase(int _primaryKey) const;
};
