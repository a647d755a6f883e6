#include "src/data/skills/DBWeaponInfo.h"

#include <spdlog/spdlog.h>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Table.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/skills/SkillString.h"
#include "src/data/skills/weapons.h"
#include "src/shell/core/AppDelegate.h"
#include "src/shell/core/StringParse.h"

namespace {

// The skill entries of the fighter row with that my_fighterid; none for a missing row.
std::vector<SkillEntry> EntriesOfFighter(int fighterId) {
  const auto fighter = DBMyFighter::Create(fighterId, true);
  if (!fighter || !fighter->skills) return {};
  return SkillString::Parse(*fighter->skills);
}

}  // namespace

DBWeaponInfo DBWeaponInfo::Create(int pk) {
  DBWeaponInfo model;
  model.init(pk);
  return model;
}

bool DBWeaponInfo::init(int _pk) {
  return true;
}

std::vector<DBWeaponInfo> DBWeaponInfo::WeaponsForProducts(int _productId) {
  std::vector<DBWeaponInfo> out;
  const auto info = DBFighterInfo::GetFighterInfo(_productId);
  const std::string list = info && info->skills ? *info->skills : std::string("0");
  for (const auto& piece : AppDelegate::ComponentsSeparatedByString(list, ",")) {
    const auto id = StringParse::ToInt(piece);
    if (!id)
      spdlog::warn("[skills] skill id \"{}\" of creature {} is not a number", piece, _productId);
    out.push_back(Create(id.value_or(0)));
  }
  return out;
}

std::vector<DBWeaponInfo> DBWeaponInfo::UnlockedWeaponsOfFighter(int _fighterId) {
  std::vector<DBWeaponInfo> out;
  for (const auto& entry : EntriesOfFighter(_fighterId)) {
    auto model = Create(entry.id);
    model.unlock_level = entry.level;
    out.push_back(std::move(model));
  }
  return out;
}

int DBWeaponInfo::WeaponLevelOfProduct(int _afid, int _weaponid) {
  for (const auto& entry : EntriesOfFighter(_afid))
    if (entry.id == _weaponid) return entry.level;
  return 0;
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
