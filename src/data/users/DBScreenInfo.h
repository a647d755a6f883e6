#pragma once

#include <memory>
#include <tuple>

#include "src/data/db/Column.h"

// One village screen (table screens of the player file). The game keeps no screen state in it; a
// fresh model (screenid 0) stands for the current screen where farms and lands are reloaded.
class DBScreenInfo {
 public:
  // Fields, in column order (screens).
  int screenid{};
  db::Text screen_name{};  // column name
  int back_decorid{};      // column decorid
  int last_fed{};
  int last_cleaned{};
  int last_tapped{};
  int last_loved{};
  // The fields in column order, for copies to and from a screens row.
  static constexpr auto Fields() {
    return std::make_tuple(&DBScreenInfo::screenid, &DBScreenInfo::screen_name,
                           &DBScreenInfo::back_decorid, &DBScreenInfo::last_fed,
                           &DBScreenInfo::last_cleaned, &DBScreenInfo::last_tapped,
                           &DBScreenInfo::last_loved);
  }

  // A new model: every integer 0, no name.
  static std::shared_ptr<DBScreenInfo> Create();
  bool Init() { return true; }
  // The row with that screenid (the last one wins); zeros when there is none.
  static std::shared_ptr<DBScreenInfo> Create(int pk);
  bool Init(int pk);
  // Inserts a row made from the model; returns the new screenid (the model is unchanged).
  int InsertIntoDatabase() const;
  void UpdateDatabase() const;
  static void DeleteDatabase(int pk);
};
