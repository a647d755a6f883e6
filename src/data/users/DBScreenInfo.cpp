/*
 * Loads, inserts, updates and deletes screen models in the player database, with the screens row
 * type supplying the table and columns.
 */
#include "src/data/users/DBScreenInfo.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/users/screens.h"

std::shared_ptr<DBScreenInfo> DBScreenInfo::Create() {
  return std::make_shared<DBScreenInfo>();
}

std::shared_ptr<DBScreenInfo> DBScreenInfo::Create(int pk) {
  auto model = std::make_shared<DBScreenInfo>();
  model->Init(pk);
  return model;
}

// The result of the read is not looked at, so true does not mean a row was found; a missing one
// leaves the new model's screenid at 0.
bool DBScreenInfo::Init(int pk) {
  db::ReadInto(DatabaseManager::Player(), db::Select<screens>().Where(&screens::screenid, pk),
               *this);
  return true;
}

int DBScreenInfo::InsertIntoDatabase() const {
  return db::InsertModel<screens>(DatabaseManager::Player(), *this);
}

void DBScreenInfo::UpdateDatabase() const {
  db::UpdateModel<screens>(DatabaseManager::Player(), *this);
}

void DBScreenInfo::DeleteDatabase(int pk) {
  db::Table<screens>::Delete(DatabaseManager::Player(), pk);
}
