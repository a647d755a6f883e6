#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// A quest of the game-data catalogue: a list of step targets on one running counter and a coin
// reward per step. The catalogue holds the enabled quests ordered by quest_level, then quest_order;
// it is read once per run and handed out shared.
class DBQuestInfo {
 public:
  int quest_id = 0;
  db::Text quest_name;
  db::Text quest_description;  // localization key; "%d" stands for the current step's target
  db::Text quest_end_decription;
  int quest_type = 0;   // a QuestType value
  db::Text quest_step;  // step targets joined by ";"
  db::Text quest_product;
  int quest_level = 0;
  int quest_order = 0;
  db::Text quest_reward;  // coins per step joined by ";"
  int disable = 0;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(
        &DBQuestInfo::quest_id, &DBQuestInfo::quest_name, &DBQuestInfo::quest_description,
        &DBQuestInfo::quest_end_decription, &DBQuestInfo::quest_type, &DBQuestInfo::quest_step,
        &DBQuestInfo::quest_product, &DBQuestInfo::quest_level, &DBQuestInfo::quest_order,
        &DBQuestInfo::quest_reward, &DBQuestInfo::disable, &DBQuestInfo::c1, &DBQuestInfo::c2,
        &DBQuestInfo::c3, &DBQuestInfo::c4, &DBQuestInfo::c5, &DBQuestInfo::c6, &DBQuestInfo::c7,
        &DBQuestInfo::c8, &DBQuestInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBQuestInfo>>;

  // The enabled quests by quest_level, then quest_order (the cache itself, filled when empty).
  static const List& GetAllQuestInfo();
  // The cached quest with that id, else a new model with the defaults.
  static std::shared_ptr<DBQuestInfo> GetQuestInfo(int quest_id);

  // A model with the defaults (integers 0, texts "0").
  static DBQuestInfo Create();
  void SetDefaultValue();
  // Reads nothing: integers 0, texts unset.
  static DBQuestInfo Create(int primaryKey);

  // The model on the debug log.
  void showQuestInfo() const;
};
