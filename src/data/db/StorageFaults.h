#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "engine/host/StopRequest.h"

namespace db {

// What the run does when the player's storage fails under it (a full disk, a read-only or locked
// file, an I/O error, a damaged file): it says so in one line (what failed, which file, what to
// do), and ends the run after the current frame with exit code 2 (a windowed run shows the line
// to the player first). Nothing after the fault is shown as saved or paid. The run's instance.
class StorageFaults {
 public:
  static constexpr int kExitCode = engine::kStorageFaultExit;

  static StorageFaults& Current();
  // The path of the run's player file, for the fault line.
  static std::string PlayerFile();
  // Makes every failed use of the run's preference file ("prefs.sqlite") a storage fault like the
  // player file's; a fault met before (the file did not open) is raised at once.
  static void WatchPrefs();

  // True for the errors of the storage under a database (full, I/O, read-only, busy, locked,
  // cannot open, damaged), as against a statement's own error (a missing table or column).
  static bool IsStorageFault(const SQLite::Exception& e);
  // The advice for the player that fits an error.
  static std::string AdviceFor(const SQLite::Exception& e);

  // Reports e when it is a storage fault (with no run started it is only logged).
  static void Raise(const std::string& what, const std::string& file, const SQLite::Exception& e);
  // After a storage fault of the run nothing more is written: throws SQLITE_ABORT then. Every
  // write of the player's files checks it, in a transaction or not.
  static void RefuseAfterFault();
  // True once a storage fault was raised in the running process.
  static bool RaisedInRun();

  // Says the fault (once per run), asks the run to stop and keeps the preference store from
  // writing anything more. A lock met on the player connection names the file another program
  // really holds (the preference file is attached to that connection and locked with it).
  void Report(const std::string& what, const std::string& file, const SQLite::Exception& e);
  void Report(const std::string& line);
  bool raised() const { return raised_; }

 private:
  bool raised_ = false;
};

}  // namespace db
