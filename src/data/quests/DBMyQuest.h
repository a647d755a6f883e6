#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// The player's progress on one quest (player file, table "my_quest"): a running counter that only
// grows and one status per step ("0" open, "1" reached, "2" claimed, joined by ";").
class DBMyQuest {
 public:
  int my_quest_id = 0;
  int quest_id = 0;
  int quest_current_step = 0;  // the running progress counter, not a step index
  db::Text quest_status;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBMyQuest::my_quest_id, &DBMyQuest::quest_id,
                           &DBMyQuest::quest_current_step, &DBMyQuest::quest_status, &DBMyQuest::c1,
                           &DBMyQuest::c2, &DBMyQuest::c3, &DBMyQuest::c4, &DBMyQuest::c5,
                           &DBMyQuest::c6, &DBMyQuest::c7, &DBMyQuest::c8, &DBMyQuest::c9);
  }

  static DBMyQuest Create() { return DBMyQuest{}; }
  // The row whose my_quest_id (isMyQuestId 1) or quest_id (0) equals primarykey, the last one
  // winning; my_quest_id 0 when there is none.
  static DBMyQuest Create(int primarykey, int isMyQuestId);

  // Stores the new my_quest_id in the model.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  static void DeleteDatabase(int primarykey);
  static void DeleteAllDatabase();

  void ShowDBMyQuest() const;
};
