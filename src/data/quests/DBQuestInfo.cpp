/*
 * Reads the enabled quests from the game data once, sorts them and serves later calls from the
 * cached list. GetQuestInfo searches that same list, so its first call may trigger the load.
 * Cached models are shared: a change made through one pointer is seen by every holder.
 */
#include "src/data/quests/DBQuestInfo.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/RowLog.h"
#include "src/data/db/Select.h"
#include "src/data/quests/quest_info.h"

const DBQuestInfo::List& DBQuestInfo::GetAllQuestInfo() {
  auto& list = db::Catalogue<DBQuestInfo>::Items();
  // Emptiness is the only sign of "not loaded", so a catalogue without enabled quests is queried
  // again on each call.
  if (!list.empty()) return list;
  db::Select<quest_info>()
      .Where(&quest_info::disable, 0)
      .OrderBy(&quest_info::quest_level)
      .ForEach(DatabaseManager::GameData(), [&](const quest_info& row) {
        auto model = std::make_shared<DBQuestInfo>();
        db::RowToModel(row, *model);
        list.push_back(std::move(model));
      });
  // Second key: quest_order within a level; equal keys keep the order the file gave.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // Level decides first: level 1 order 9 comes before level 2 order 1.
    if (a->quest_level != b->quest_level) return a->quest_level < b->quest_level;
    return a->quest_order < b->quest_order;
  });
  return list;
}

std::shared_ptr<DBQuestInfo> DBQuestInfo::GetQuestInfo(int quest_id) {
  for (const auto& quest : GetAllQuestInfo())
    if (quest->quest_id == quest_id) return quest;
  spdlog::warn("[quests] quest {} is not in the catalogue", quest_id);
  return std::make_shared<DBQuestInfo>(Create());
}

DBQuestInfo DBQuestInfo::Create() {
  DBQuestInfo model;
  model.SetDefaultValue();
  return model;
}

void DBQuestInfo::SetDefaultValue() {
  db::SetDefaults(*this);
}

DBQuestInfo DBQuestInfo::Create(int primaryKey) {
  return DBQuestInfo{};
}

void DBQuestInfo::showQuestInfo() const {
  db::LogModel<quest_info>(*this, {{"quest_id", "QuestId"}});
}
