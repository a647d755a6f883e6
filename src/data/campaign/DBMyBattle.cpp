/*
 * Reads and writes the player's battle progress rows, each call going straight to the player file.
 * Init reports true even when no row matches, so callers test my_battleid for 0 and then fill the
 * model and insert it, as MapData does.
 */
#include "src/data/campaign/DBMyBattle.h"

#include "src/data/campaign/my_battle.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"

DBMyBattle DBMyBattle::Create(int primarykey, bool isMyBattleId) {
  DBMyBattle model;
  model.Init(primarykey, isMyBattleId);
  return model;
}

bool DBMyBattle::Init(int primarykey, bool isMyBattleId) {
  auto select = db::Select<my_battle>();
  if (isMyBattleId) {
    select.Where(&my_battle::my_battleid, primarykey);
  } else {
    select.Where(&my_battle::battleid, primarykey);
  }
  db::ReadInto(DatabaseManager::Player(), select, *this);
  return true;
}

void DBMyBattle::InsertIntoDatabase() {
  my_battleid = db::InsertModel<my_battle>(DatabaseManager::Player(), *this);
}

void DBMyBattle::UpdateDatabase() const {
  db::UpdateModel<my_battle>(DatabaseManager::Player(), *this);
}

void DBMyBattle::DeleteDatabase(int primarykey) const {
  db::Table<my_battle>::Delete(DatabaseManager::Player(), primarykey);
}

bool DBMyBattle::IsFirstTime() const {
  // Asks the whole table and ignores this object's own fields, so a model from the plain Create()
  // serves as well as a loaded one.
  return db::Select<my_battle>()
      .Where(&my_battle::is_claim, 1)
      .Run(DatabaseManager::Player())
      .empty();
}
