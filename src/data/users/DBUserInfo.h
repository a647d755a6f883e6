#pragma once

#include <memory>

#include "src/data/db/Column.h"

// The player's user row (table users of the player file): level, experience, last visit. Its coins
// and bucks columns are carried values, not the wallet.
class DBUserInfo {
 public:
  // Fields, in column order (users).
  int uid{};
  db::Text UDID{};
  int coins{};
  int bucks{};
  int experience{};
  int active_screenid{};
  int level{};
  int last_visited{};
  // The fields in column order, for copies to and from a users row.
  static constexpr auto Fields() {
    return std::make_tuple(&DBUserInfo::uid, &DBUserInfo::UDID, &DBUserInfo::coins,
                           &DBUserInfo::bucks, &DBUserInfo::experience,
                           &DBUserInfo::active_screenid, &DBUserInfo::level,
                           &DBUserInfo::last_visited);
  }

  // Derived, not columns: experience within the level and experience still missing to the next.
  int exp_current = 0;
  int exp_remain = 0;

  static std::shared_ptr<DBUserInfo> Create();
  static std::shared_ptr<DBUserInfo> Create(int primarykey);
  bool Init(int primarykey);
  // Inserts a row made from the model; returns the new uid (the model's uid is unchanged).
  int InsertIntoDatabase() const;
  void UpdateDatabase(bool isScorebarUpdate);
  // The level change after a won campaign battle: stores the level and, when it is higher than the
  // stored one, pays its rewards (the top levels row's bonus into the coins and bucks columns once
  // the experience reaches that row, 110 food for level 3) in the same transaction. Throws
  // (nothing changed) when the rows cannot be written. Answers the food the level paid (0 or 110),
  // for the screen that shows what the win paid.
  int UpdateLevel(int resultLevel, bool isScoreBarUpdate);
  void UpdateExperienceFields();
};
