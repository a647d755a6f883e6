/*
 * Serves fighter definitions from the game data, either from a shared list filled on first use or
 * as separate models read by id. GetFighterInfo works on the list and falls back in stages, so it
 * returns an object even for an unknown id. The Create and Init pairs build models outside the
 * list, so changes to those do not reach it.
 */
#include "src/data/fighters/DBFighterInfo.h"

#include <fmt/format.h>

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/fighters/fighter_info.h"
#include "src/core/AppDelegate.h"

namespace {
std::string T(const db::Text& t) {
  return t.value_or("");
}
}  // namespace

DBFighterInfo::List& DBFighterInfo::GetAllFighterInfo() {
  auto& list = db::Catalogue<DBFighterInfo>::Items();
  // While the list is empty, each call runs the query again; once it has entries, the table is not
  // read again here.
  if (!list.empty()) return list;
  db::Select<fighter_info>()
      .OrderBy(&fighter_info::productid)
      .ForEach(DatabaseManager::GameData(), [&](const fighter_info& row) {
        auto model = std::make_shared<DBFighterInfo>();
        db::RowToModel(row, *model);
        list.push_back(std::move(model));
      });
  return list;
}

std::shared_ptr<DBFighterInfo> DBFighterInfo::GetFighterInfo(int _productId) {
  const auto& list = GetAllFighterInfo();
  for (const auto& item : list) {
    if (item->productid == _productId) return item;
  }
  // This second pass runs only when the id was not found. The entry it returns carries the
  // starting creature's productid, so a caller that needs an exact match must compare ids.
  for (const auto& item : list) {
    if (item->productid == AppDelegate::sharedManager().startProductId) return item;
  }
  // The last resort is a fresh object on each call and is not added to the list.
  return Create();
}

std::shared_ptr<DBFighterInfo> DBFighterInfo::Create() {
  auto model = std::make_shared<DBFighterInfo>();
  model->Init();
  return model;
}

std::shared_ptr<DBFighterInfo> DBFighterInfo::Create(int _primaryKey) {
  auto model = std::make_shared<DBFighterInfo>();
  model->Init(_primaryKey);
  return model;
}

bool DBFighterInfo::Init() {
  db::SetDefaults(*this);
  return true;
}

bool DBFighterInfo::Init(int _primaryKey) {
  db::ReadInto(DatabaseManager::GameData(),
               db::Select<fighter_info>().Where(&fighter_info::productid, _primaryKey), *this);
  return true;
}

std::string DBFighterInfo::ToString() const {
  // The placeholders are numbered, so the arguments must keep their order: {0} is productid and
  // {25} is c9. Absent texts print as nothing, just like empty ones.
  return fmt::format(
      "[fighter_info: productid = {0},fighter_name ={1},power={2},attack={3}, defence= "
      "{4},health={5},speed={6}, "
      "skills={7},Skill_damage={8},hit={9}, dodge={10},crit={11},crit_damage={12}, "
      "armor_break={13},"
      "control_immune={14},reduce_damage={15}, holy_damage={16},c1={17}, c2={18}, c3={19}, "
      "c4={20}, c5={21}, "
      "c6={22}, c7={23}, c8={24}, c9={25}]",
      productid, T(fighter_name), power, attack, defence, health, speed, T(skills), skill_damage,
      hit, dodge, crit, crit_damage, armor_break, control_immune, reduce_damage, holy_damage, T(c1),
      T(c2), T(c3), T(c4), T(c5), T(c6), T(c7), T(c8), T(c9));
}
