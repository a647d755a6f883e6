#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// One entry of the event log (table user_events of the player file): a completed in-app purchase
// with a snapshot of the player at that moment. The game writes these rows and never reads them.
class DBUserEvents {
 public:
  // Fields, in column order (user_events).
  int eventid{};
  int type{};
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
  db::Text purchaseLocation{};    // column c1
  db::Text inappTransactionId{};  // column c2
  db::Text inAppKey{};            // column c3
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // The fields in column order, for copies to and from a user_events row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBUserEvents::eventid, &DBUserEvents::type, &DBUserEvents::name, &DBUserEvents::price,
        &DBUserEvents::userlevel, &DBUserEvents::numberofsession, &DBUserEvents::totalgametime,
        &DBUserEvents::currentsessiontime, &DBUserEvents::firstinstall, &DBUserEvents::gems,
        &DBUserEvents::coins, &DBUserEvents::food, &DBUserEvents::energy, &DBUserEvents::devicetype,
        &DBUserEvents::os, &DBUserEvents::fbid, &DBUserEvents::guildid, &DBUserEvents::appversion,
        &DBUserEvents::currency, &DBUserEvents::language, &DBUserEvents::country,
        &DBUserEvents::validated, &DBUserEvents::history, &DBUserEvents::datastatus,
        &DBUserEvents::purchaseLocation, &DBUserEvents::inappTransactionId, &DBUserEvents::inAppKey,
        &DBUserEvents::c4, &DBUserEvents::c5, &DBUserEvents::c6, &DBUserEvents::c7,
        &DBUserEvents::c8, &DBUserEvents::c9);
  }

  using List = std::vector<std::shared_ptr<DBUserEvents>>;

  // A new model: every integer 0, every text absent.
  static std::shared_ptr<DBUserEvents> Create();
  bool Init() { return true; }
  // The row with that eventid (the last one wins); zeros when there is none.
  static std::shared_ptr<DBUserEvents> Create(int primarykey);
  bool Init(int primarykey);
  // Inserts a row made from the model and stores the new key in eventid.
  void InsertIntoDatabase();
  void UpdateDatabase() const;
  static void DeleteDatabase(int primarykey);
  // The rows of the game-data file's user_events table, read once per run (the game does not call
  // it).
  static const List& GetAllUserEvents();
};
