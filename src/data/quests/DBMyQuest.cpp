#include "src/data/quests/DBMyQuest.h"

#include <fmt/format.h>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"
#include "src/data/quests/my_quest.h"
#include "src/core/Log.h"

DBMyQuest DBMyQuest::Create(int primarykey, int isMyQuestId) {
  DBMyQuest model;
  auto select = db::Select<my_quest>();
  if (isMyQuestId == 1) {
    select.Where(&my_quest::my_quest_id, primarykey);
  } else {
    select.Where(&my_quest::quest_id, primarykey);
  }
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
  Log::L("-------------------------");
  Log::L(fmt::format("my_quest_id {}", my_quest_id));
  Log::L(fmt::format("quest_id {}", quest_id));
  Log::L(fmt::format("quest_current_step {}", quest_current_step));
  Log::L(fmt::format("quest_status {}", quest_status.value_or("")));
}
