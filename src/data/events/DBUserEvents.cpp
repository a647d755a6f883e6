/*
 * Moves purchase events between models and user_events rows. Single-row reads and all writes use
 * the player file, while the full listing comes from the game-data file and is kept in a shared
 * catalogue.
 */
#include "src/data/events/DBUserEvents.h"

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/events/user_events.h"

std::shared_ptr<DBUserEvents> DBUserEvents::Create() {
  return std::make_shared<DBUserEvents>();
}

std::shared_ptr<DBUserEvents> DBUserEvents::Create(int primarykey) {
  auto model = std::make_shared<DBUserEvents>();
  model->Init(primarykey);
  return model;
}

bool DBUserEvents::Init(int primarykey) {
  db::ReadInto(DatabaseManager::Player(),
               db::Select<user_events>().Where(&user_events::eventid, primarykey), *this);
  return true;
}

void DBUserEvents::InsertIntoDatabase() {
  // Keeping the new key makes a later UpdateDatabase on this model address the inserted row.
  eventid = db::InsertModel<user_events>(DatabaseManager::Player(), *this);
}

void DBUserEvents::UpdateDatabase() const {
  db::UpdateModel<user_events>(DatabaseManager::Player(), *this);
}

void DBUserEvents::DeleteDatabase(int primarykey) {
  db::Table<user_events>::Delete(DatabaseManager::Player(), primarykey);
}

const DBUserEvents::List& DBUserEvents::GetAllUserEvents() {
  auto& list = db::Catalogue<DBUserEvents>::Items();
  // A filled list is the only sign that the rows were loaded, so the table is read while the list
  // is empty. The returned reference is to the shared list, not a copy.
  if (!list.empty()) return list;
  db::Select<user_events>().ForEach(DatabaseManager::GameData(), [&](const user_events& row) {
    auto model = std::make_shared<DBUserEvents>();
    db::RowToModel(row, *model);
    list.push_back(std::move(model));
  });
  return list;
}
