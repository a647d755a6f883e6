/*
 * Loads, stores and deletes quest progress rows, each call going straight to the player database.
 * A loaded model is a copy: changes to it reach the file only through UpdateDatabase, or
 * InsertIntoDatabase for a new row.
 */
#include "src/data/quests/DBMyQuest.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/RowLog.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"
#include "src/data/quests/my_quest.h"

DBMyQuest DBMyQuest::Create(int primarykey, int isMyQuestId) {
  DBMyQuest model;
  auto select = db::Select<my_quest>();
  if (isMyQuestId == 1) {
    select.Where(&my_quest::my_quest_id, primarykey);
  } else {
    select.Where(&my_quest::quest_id, primarykey);
  }
  // Without a match the model keeps my_quest_id 0, which QuestData::ReloadQuestData takes as the
  // sign to insert a row.
  db::ReadInto(DatabaseManager::Player(), select, model);
  return model;
}

void DBMyQuest::InsertIntoDatabase() {
  my_quest_id = db::InsertModel<my_quest>(DatabaseManager::Player(), *this);
}

void DBMyQuest::UpdateDatabase() const {
  db::UpdateModel<my_quest>(DatabaseManager::Player(), *this);
}

void DBMyQuest::DeleteDatabase(int primarykey) {
  db::Table<my_quest>::Delete(DatabaseManager::Player(), primarykey);
}

void DBMyQuest::DeleteAllDatabase() {
  db::Table<my_quest>::DeleteAll(DatabaseManager::Player());
}

void DBMyQuest::ShowDBMyQuest() const {
  db::LogModel<my_quest>(*this);
}
