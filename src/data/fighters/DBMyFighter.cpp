/*
 * Stores the fighters of the player file and maintains each one's team membership, which is packed
 * into the single text team_info. Adding to or removing from a team builds a new entry, swaps it
 * into that text through ReplaceTeamEntry and saves the row at once; GetFighterOrder reads the
 * same text back. The model must therefore have its my_fighterid, from a read or an insert, before
 * its teams are changed.
 */
#include "src/data/fighters/DBMyFighter.h"

#include <cmath>
#include <optional>
#include <vector>

#include "src/core/StringParse.h"
#include "src/core/TagManager.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/RowLog.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/my_fighter.h"

namespace {

struct TeamEntry {
  int type = 0;
  int inTeam = 0;
  // -1 means no place in the team, the same value that RemoveFighterFromTeam writes and
  // GetFighterOrder returns for a non-member.
  int order = -1;
};

// An entry of exactly three integers, or none.
std::optional<TeamEntry> ParseEntry(const std::string& entry) {
  const auto parts = StringParse::Split(entry, ',');
  if (parts.size() != 3) return std::nullopt;
  const auto a = StringParse::ToInt(parts[0]);
  const auto b = StringParse::ToInt(parts[1]);
  const auto c = StringParse::ToInt(parts[2]);
  // One unreadable number rejects the whole entry, so callers never see a partly filled one.
  if (!a || !b || !c) return std::nullopt;
  return TeamEntry{*a, *b, *c};
}

std::string EntryText(int type, int inTeam, int order) {
  return std::to_string(type) + "," + std::to_string(inTeam) + "," + std::to_string(order);
}

}  // namespace

std::shared_ptr<DBMyFighter> DBMyFighter::Create() {
  auto model = std::make_shared<DBMyFighter>();
  model->Init();
  return model;
}

std::shared_ptr<DBMyFighter> DBMyFighter::Create(int _primarykey, bool _isMyFighterId) {
  auto model = std::make_shared<DBMyFighter>();
  model->Init(_primarykey, _isMyFighterId);
  return model;
}

bool DBMyFighter::Init() {
  db::SetDefaults(*this);
  return true;
}

bool DBMyFighter::Init(int _primarykey, bool _isMyFighterId) {
  db::Select<my_fighter> select;
  // The same number can mean different fighters under the two keys, so the flag has to match the
  // kind of id passed.
  if (_isMyFighterId) {
    select.Where(&my_fighter::my_fighterid, _primarykey);
  } else {
    select.Where(&my_fighter::my_productid, _primarykey);
  }
  select.ForEach(DatabaseManager::Player(),
                 [&](const my_fighter& row) { row.GetMyFighter(*this); });
  return true;
}

void DBMyFighter::InsertIntoDatabase() {
  auto row = my_fighter::Create(*this);
  // The id is copied back so that a later UpdateDatabase on this model carries the key of the new
  // row.
  my_fighterid = db::Table<my_fighter>::Insert(DatabaseManager::Player(), row);
}

void DBMyFighter::UpdateDatabase() {
  // The whole model is turned into a row, so other changed fields are saved along with the one a
  // caller had in mind.
  db::Table<my_fighter>::Update(DatabaseManager::Player(), my_fighter::Create(*this));
}

void DBMyFighter::DeleteDatabase(int primaryKey) {
  db::Table<my_fighter>::Delete(DatabaseManager::Player(), primaryKey);
}

void DBMyFighter::DeleteAllDatabase() {
  db::Table<my_fighter>::DeleteAll(DatabaseManager::Player());
}

void DBMyFighter::DeleteOpponentDatabase() {
  auto& player = DatabaseManager::Player();
  // Filtering on ownership spares the fighters of owned creatures, which share this table.
  for (const auto& row : db::Select<my_fighter>().Where(&my_fighter::ownership, 2).Run(player)) {
    db::Table<my_fighter>::Delete(player, row.my_fighterid);
  }
}

std::string DBMyFighter::AddInfoString(const std::string& _strInfoString,
                                       const std::string& _strToAdd) {
  // The separator goes in only between entries, so the text never gains a leading ";" from an
  // empty start.
  return _strInfoString.empty() ? _strToAdd : _strInfoString + ";" + _strToAdd;
}

// Rebuilds the text entry by entry, keeping the order. With "1,1,0;2,0,-1", type 2 and entry
// "2,1,3" the result is "1,1,0;2,1,3". If the type occurs twice, both places receive the new
// entry.
std::string DBMyFighter::ReplaceTeamEntry(const std::string& teamInfo, int battleType,
                                          const std::string& entry) {
  std::string result;
  bool replaced = false;
  for (const auto& piece : StringParse::Split(teamInfo, ';')) {
    const auto parsed = ParseEntry(piece);
    if (!parsed) continue;  // malformed entries are dropped
    if (parsed->type == battleType) {
      result = AddInfoString(result, entry);
      replaced = true;
    } else {
      result = AddInfoString(result, piece);
    }
  }
  // A type not yet present is appended, so the first team of a fighter with empty text works too.
  if (!replaced || result.empty()) result = AddInfoString(result, entry);
  return result;
}

void DBMyFighter::AddFighterInTeam(int _battleType, int _fighterOrder) {
  team_info = ReplaceTeamEntry(team_info.value_or(""), _battleType,
                               EntryText(_battleType, 1, _fighterOrder));
  UpdateDatabase();
}

void DBMyFighter::RemoveFighterFromTeam(int _battleType) {
  // Leaving a team keeps an entry for the type, marked 0 with order -1, rather than deleting it.
  team_info = ReplaceTeamEntry(team_info.value_or(""), _battleType, EntryText(_battleType, 0, -1));
  UpdateDatabase();
}

int DBMyFighter::GetFighterOrder(int _battleType) const {
  if (!team_info || team_info->empty()) return -1;
  for (const auto& piece : StringParse::Split(*team_info, ';')) {
    const auto parsed = ParseEntry(piece);
    // An entry with inTeam 0 is passed over even if its type matches; the first active one
    // decides.
    if (parsed && parsed->type == _battleType && parsed->inTeam == 1) return parsed->order;
  }
  return -1;
}

int DBMyFighter::GetElementalValue(const DBFighterInfo& fighterInfo) const {
  return GetElementalValue(fighter_level, fighterInfo);
}

int DBMyFighter::GetElementalValue(int level, const DBFighterInfo& fighterInfo) {
  // The fraction is dropped: a level factor of 1.5 and skill_damage 25 make 37.5, giving 37.
  const float value =
      TagManager::LevelFactorForLevel(level) * static_cast<float>(fighterInfo.skill_damage);
  return static_cast<int>(std::floor(value));
}

void DBMyFighter::ShowDBMyFighter() const {
  db::LogModel<my_fighter>(*this);
}
