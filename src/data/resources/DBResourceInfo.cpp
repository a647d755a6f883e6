/*
 * Writes wallet models to the player file's resources table and prints them as text. Inserts and
 * updates go through the generic model helpers, which rely on DBResourceInfo::Fields and the
 * resources columns having the same order.
 */
#include "src/data/resources/DBResourceInfo.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/resources/resources.h"

std::shared_ptr<DBResourceInfo> DBResourceInfo::Create() {
  return std::make_shared<DBResourceInfo>();
}

std::shared_ptr<DBResourceInfo> DBResourceInfo::Create(int) {
  return std::make_shared<DBResourceInfo>();
}

int DBResourceInfo::InsertIntoDatabase() const {
  return db::InsertModel<resources>(DatabaseManager::Player(), *this);
}

// Does the same insert as InsertIntoDatabase but drops its result, so a caller that needs it must
// use the other method.
void DBResourceInfo::InsertIntoDataBaseByPK() const {
  InsertIntoDatabase();
}

void DBResourceInfo::UpdateDatabase() const {
  db::UpdateModel<resources>(DatabaseManager::Player(), *this);
}

void DBResourceInfo::DeleteDatabase(int primarykey) {
  db::Table<resources>::Delete(DatabaseManager::Player(), primarykey);
}

std::string DBResourceInfo::CsvOfMyValues() const {
  // An absent text becomes an empty field, which keeps the later fields in position: resid 1 with
  // amount 50 and nothing else set gives "1,,,50,0,0,,,,,".
  const auto t = [](const db::Text& v) { return v.value_or(""); };
  return std::to_string(resid) + "," + t(res_name) + "," + t(display_name) + "," +
         std::to_string(amount) + "," + std::to_string(capacity) + "," +
         std::to_string(bucks_value) + "," + t(challenge_time_info) + "," +
         t(challenge_time_stamp) + "," + t(c3) + "," + t(c4) + "," + t(c5);
}
