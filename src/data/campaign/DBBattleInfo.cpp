/*
 * Serves campaign battles from a catalogue kept for the run and, separately, single rows from the
 * player file. The first lookup fills the catalogue from the game data; the map and id lookups
 * then scan it in order and hand out the same shared objects, so a change made through one pointer
 * shows through the others. Opponent text is parsed anew on each call and not kept.
 */
#include "src/data/campaign/DBBattleInfo.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "src/data/campaign/battle_info.h"
#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"

const DBBattleInfo::List& DBBattleInfo::GetAllBattleInfo() {
  auto& list = db::Catalogue<DBBattleInfo>::Items();
  // Emptiness is the only sign that nothing was loaded, so a table without rows is queried again
  // on each call.
  if (!list.empty()) return list;
  db::Select<battle_info>()
      .OrderBy(&battle_info::battle_id)
      .ForEach(DatabaseManager::GameData(), [&](const battle_info& row) {
        auto model = std::make_shared<DBBattleInfo>();
        db::RowToModel(row, *model);
        list.push_back(std::move(model));
      });
  return list;
}

DBBattleInfo::List DBBattleInfo::GetAllBattleInfo(int _mapId) {
  List out;
  for (const auto& battle : GetAllBattleInfo())
    if (battle->map_id == _mapId) out.push_back(battle);
  return out;
}

std::shared_ptr<DBBattleInfo> DBBattleInfo::GetBattleFromBattleId(int _battle_id) {
  for (const auto& battle : GetAllBattleInfo())
    if (battle->battle_id == _battle_id) return battle;
  spdlog::warn("[campaign] battle {} is not in the catalogue", _battle_id);
  // The fallback is not added to the catalogue and its battle_id is 0, so a caller can spot a miss
  // by comparing ids.
  return std::make_shared<DBBattleInfo>(Create());
}

DBBattleInfo DBBattleInfo::Create() {
  DBBattleInfo model;
  model.Init();
  return model;
}

bool DBBattleInfo::Init() {
  SetDefaultValue();
  return true;
}

void DBBattleInfo::SetDefaultValue() {
  db::SetDefaults(*this);
  // Has to follow SetDefaults, which would otherwise give the field a value again.
  loot_value.reset();
}

DBBattleInfo DBBattleInfo::Create(int primarykey) {
  DBBattleInfo model;
  model.Init(primarykey);
  return model;
}

bool DBBattleInfo::Init(int primarykey) {
  db::ReadInto(DatabaseManager::Player(),
               db::Select<battle_info>().Where(&battle_info::battle_id, primarykey), *this);
  return true;
}

std::vector<OpponentEntry> DBBattleInfo::OpponentTeam(int maxFighters) const {
  return ParseOpponentTeam(fighter_info.value_or(""), maxFighters);
}

std::vector<OpponentEntry> DBBattleInfo::ParseOpponentTeam(const std::string& text,
                                                           int maxFighters) {
  std::vector<OpponentEntry> out;
  const auto pieces = AppDelegate::ComponentsSeparatedByString(text, ";");
  // The sign is tested before the cast because a negative int would become a huge size_t. The
  // limit counts pieces, not accepted opponents: "x;101,5;102,7" with maxFighters 2 yields only
  // {101, 5}.
  const std::size_t count =
      maxFighters > 0 ? std::min(pieces.size(), static_cast<std::size_t>(maxFighters)) : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto parts = AppDelegate::ComponentsSeparatedByString(pieces[i], ",");
    if (parts.size() != 2) continue;
    const auto productId = StringParse::ToInt(parts[0]);
    const auto level = StringParse::ToInt(parts[1]);
    if (!productId || !level) {
      spdlog::warn("[campaign] opponent \"{}\" is not a creature id and a level; skipped",
                   pieces[i]);
      continue;
    }
    out.push_back(OpponentEntry{*productId, *level});
  }
  return out;
}
