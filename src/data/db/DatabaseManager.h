#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>
#include <string>

#include "src/data/db/DataService.h"

namespace engine {
class PrefStore;
}

// The two database connections of the process: the game-data file of the player's A/B bucket
// ("scores-A.sqlite" or "scores-B.sqlite", `databaseBinary`) and the player file ("scores.sqlite",
// `databaseDocument`). The one manager lives in the current engine::Process and is made by the
// first database access of a run.
//
// The run's preference file is attached to the player connection once both are open, so that a
// reward's mark (a preference) and its payment (player rows) written in one db::Transaction are
// kept or dropped together.
class DatabaseManager {
 public:
  DatabaseManager() = default;
  ~DatabaseManager();
  DatabaseManager(const DatabaseManager&) = delete;
  DatabaseManager& operator=(const DatabaseManager&) = delete;

  // The process's manager slot (the manager's "Instance").
  struct Slot {
    std::unique_ptr<DatabaseManager> Instance;
  };

  // The manager, created with Create(replaceDBFile) when the run has none yet; later calls ignore
  // the argument.
  static DatabaseManager& sharedManager(bool replaceDBFile);
  static std::unique_ptr<DatabaseManager> Create(bool replaceDBFile);
  static bool Exists();

  // Shortcuts for the table models: the player and game-data connections of sharedManager(false).
  static SQLite::Database& Player() { return sharedManager(false).databaseDocument(); }
  static SQLite::Database& GameData() { return sharedManager(false).databaseBinary(); }

  // The version check run when the home scene wakes: true (and "DBversion" updated) when the app's
  // version, read as one decimal number, is greater than the stored "DBversion".
  static bool CanReplaceDBFile();
  // The A/B bucket from the "DomainId" preference: 2 or 4 give B (2), anything else A (1).
  static int GetDomainType();

  bool Init(bool replaceDBFile);

  SQLite::Database& databaseDocument() { return dataService->connection(); }
  SQLite::Database& databaseBinary() { return dataServiceLocal->connection(); }

  // The player connection's file that another program holds locked, for a fault line: the player
  // file, or the preference file while it is attached (a transaction locks both); "<a> and <b>"
  // when both are held, "<a> or <b>" when it cannot be told any more.
  std::string LockedFiles();

  // Closes both connections (application quit); the preferences go back to their own.
  void Close();
  // The application's quit: closes both connections of the run's manager, when the run made one.
  static void CloseOnQuit();

  std::unique_ptr<DataService> dataService;       // the player file
  std::unique_ptr<DataService> dataServiceLocal;  // the game-data file

 private:
  void ShareConnectionWithPrefs();
  void UnsharePrefs();

  engine::PrefStore* sharedPrefs_ = nullptr;  // the run's store while it writes through the player
};
