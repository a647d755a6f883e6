/*
 * Reads and writes bought farms in the player file, converting between DBMyFarm and my_farm rows.
 * The two reads differ in their key: farm_id can match several purchases, my_farmid picks one.
 */
#include "src/data/farms/DBMyFarm.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"
#include "src/data/farms/my_farm.h"

DBMyFarm DBMyFarm::Create(int primarykey) {
  DBMyFarm model;
  // Ascending my_farmid puts the newest purchase last, and the last row read is the one left in
  // the model.
  db::ReadInto(
      DatabaseManager::Player(),
      db::Select<my_farm>().Where(&my_farm::farm_id, primarykey).OrderBy(&my_farm::my_farmid),
      model);
  return model;
}

DBMyFarm DBMyFarm::CreateByRowId(int my_farmid) {
  DBMyFarm model;
  db::ReadInto(DatabaseManager::Player(),
               db::Select<my_farm>().Where(&my_farm::my_farmid, my_farmid), model);
  return model;
}

void DBMyFarm::InsertIntoDatabase() {
  // Keeping the returned id lets CreateFarmInDatabase hand it to its caller.
  my_farmid = db::InsertModel<my_farm>(DatabaseManager::Player(), *this);
}

void DBMyFarm::UpdataDatabase() const {
  db::UpdateModel<my_farm>(DatabaseManager::Player(), *this);
}

void DBMyFarm::DeleteDatabase(int primarykey) {
  db::Table<my_farm>::Delete(DatabaseManager::Player(), primarykey);
}

void DBMyFarm::DeleteAllDatabase() {
  db::Table<my_farm>::DeleteAll(DatabaseManager::Player());
}
