/*
 * Describes one user_events record for the database layer: the struct holds the values, kTable
 * names the table and Columns() ties each column name to the member that stores it. It runs no
 * query itself and is plain data with a compile-time description. Code that is generic over row
 * types can walk the tuple from Columns() and so needs no knowledge of the individual fields.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "user_events", field for field in column order.
struct user_events {
  int eventid{};
  int type{};
  // Text members start absent, which is distinct from an empty string, while the integers start at
  // 0 and cannot express a missing value.
  db::Text name{};
  db::Text price{};
  int userlevel{};
  int numberofsession{};
  int totalgametime{};
  int currentsessiontime{};
  int firstinstall{};
  int gems{};
  int coins{};
  int food{};
  int energy{};
  db::Text devicetype{};
  db::Text os{};
  db::Text fbid{};
  db::Text guildid{};
  db::Text appversion{};
  db::Text currency{};
  db::Text language{};
  db::Text country{};
  int validated{};
  db::Text history{};
  int datastatus{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "user_events";
  // A member left out of this tuple still compiles but stays invisible to code that works through
  // Columns(). A new column therefore needs both a member above and an entry here, at the same
  // position in both lists.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("eventid", &user_events::eventid), db::Col("type", &user_events::type),
        db::Col("name", &user_events::name), db::Col("price", &user_events::price),
        db::Col("userlevel", &user_events::userlevel),
        db::Col("numberofsession", &user_events::numberofsession),
        db::Col("totalgametime", &user_events::totalgametime),
        db::Col("currentsessiontime", &user_events::currentsessiontime),
        db::Col("firstinstall", &user_events::firstinstall), db::Col("gems", &user_events::gems),
        db::Col("coins", &user_events::coins), db::Col("food", &user_events::food),
        db::Col("energy", &user_events::energy), db::Col("devicetype", &user_events::devicetype),
        db::Col("os", &user_events::os), db::Col("fbid", &user_events::fbid),
        db::Col("guildid", &user_events::guildid), db::Col("appversion", &user_events::appversion),
        db::Col("currency", &user_events::currency), db::Col("language", &user_events::language),
        db::Col("country", &user_events::country), db::Col("validated", &user_events::validated),
        db::Col("history", &user_events::history), db::Col("datastatus", &user_events::datastatus),
        db::Col("c1", &user_events::c1), db::Col("c2", &user_events::c2),
        db::Col("c3", &user_events::c3), db::Col("c4", &user_events::c4),
        db::Col("c5", &user_events::c5), db::Col("c6", &user_events::c6),
        db::Col("c7", &user_events::c7), db::Col("c8", &user_events::c8),
        db::Col("c9", &user_events::c9));
  }
};
