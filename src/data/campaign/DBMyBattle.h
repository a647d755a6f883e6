#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// The player's progress row of one campaign battle (player file, table "my_battle"). A battle goes
// locked -> unlocked -> claimed (won).
class DBMyBattle {
 public:
  int my_battleid = 0;
  int battleid = 0;
  int is_unlock = 0;
  int is_claim = 0;
  int last_time_collect = 0;  // Unix seconds at which the battle was unlocked; 0 when not set
  int number_of_play = 0;
  int number_of_win = 0;
  db::Text c1, c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(&DBMyBattle::my_battleid, &DBMyBattle::battleid, &DBMyBattle::is_unlock,
                           &DBMyBattle::is_claim, &DBMyBattle::last_time_collect,
                           &DBMyBattle::number_of_play, &DBMyBattle::number_of_win, &DBMyBattle::c1,
                           &DBMyBattle::c2, &DBMyBattle::c3, &DBMyBattle::c4, &DBMyBattle::c5,
                           &DBMyBattle::c6, &DBMyBattle::c7, &DBMyBattle::c8, &DBMyBattle::c9);
  }

  static DBMyBattle Create() { return DBMyBattle{}; }
  bool Init() { return true; }
  // The row whose my_battleid (isMyBattleId) or battleid equals primarykey, the last one winning;
  // with no row every field stays unset (my_battleid 0).
  static DBMyBattle Create(int primarykey, bool isMyBattleId);
  bool Init(int primarykey, bool isMyBattleId);

  // Stores the new my_battleid in the model.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  void DeleteDatabase(int primarykey) const;

  // True when no battle has been won yet (also for an empty table).
  bool IsFirstTime() const;
};
