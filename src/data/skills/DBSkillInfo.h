#pragma once

#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

struct weapons;

// A skill of a fighter. No skill is ever looked up from the database: a lookup by id gives a model
// with skillid 0, so no fighter carries a usable skill. The fighter skill texts ("id-level" entries
// joined by ",") are still read here. The writes address the player file's table "weapons".
class DBSkillInfo {
 public:
  int skillid = 0;
  db::Text skill_name;
  int type = 0;
  int unlock_level = 0;  // the level a fighter's skill text gives the skill, where read from one
  db::Text prices;
  db::Text attacks;
  db::Text orientation;     // column c1
  db::Text movePercentage;  // column c2
  db::Text c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBSkillInfo::skillid, &DBSkillInfo::skill_name, &DBSkillInfo::type,
                           &DBSkillInfo::unlock_level, &DBSkillInfo::prices, &DBSkillInfo::attacks,
                           &DBSkillInfo::orientation, &DBSkillInfo::movePercentage,
                           &DBSkillInfo::c3, &DBSkillInfo::c4, &DBSkillInfo::c5, &DBSkillInfo::c6,
                           &DBSkillInfo::c7, &DBSkillInfo::c8, &DBSkillInfo::c9);
  }

  static DBSkillInfo Create() { return DBSkillInfo{}; }
  bool init() { return true; }
  // Reads nothing: skillid 0, unlock_level 0, the texts absent.
  static DBSkillInfo Create(int pk);
  bool init(int _pk);

  // One Create(id) per piece of the species' skill list (fighter catalogue).
  static std::vector<DBSkillInfo> SkillsForProducts(int _productId);
  // The skills of a fighter's skill text, each with its level as unlock_level.
  static std::vector<DBSkillInfo> UnlockedSkillsOfFighter(int _fighterId);
  // The level the fighter's skill text gives skill _skillid; 0 when none.
  static int SkillLevelOfProduct(int _afid, int _skillid);

  static void InsertSkillsInDatabase(weapons& _skill);
  void UpdateSkillsInDatabaseByPK(const weapons& _skill) const;
  void DeleteSkillFromDatabase(int _primaryKey) const;
};
