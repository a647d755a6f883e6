/*
 * Turns a failed SQLite call into an orderly end of the run. The static functions classify the
 * error by its code, and a storage fault goes on to the one instance held by the process object,
 * which logs it, stops the preference store and requests the stop with the exit code. The first
 * report sets raised_ and nothing here clears it, so later reports are only logged.
 * RefuseAfterFault reads the same flag, which is how the table and transaction code learns that it
 * must not write any more.
 */
#include "src/data/db/StorageFaults.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cstdio>

#include "engine/core/Process.h"
#include "engine/host/StopRequest.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "src/data/db/DatabaseManager.h"

namespace db {

StorageFaults& StorageFaults::Current() {
  return engine::Process::Current().Get<StorageFaults>();
}

std::string StorageFaults::PlayerFile() {
  return (engine::Process::Current().platform().PersistentDataPath() / "scores.sqlite").string();
}

void StorageFaults::WatchPrefs() {
  if (!engine::Process::Running()) return;
  engine::Process::Current().prefs().SetFaultHandler(
      [](const std::string& what, const std::string& file, const SQLite::Exception& e) {
        // Raise drops errors that are not storage faults without a word, so those are logged here;
        // storage faults are left to Raise, which avoids logging them twice.
        if (!IsStorageFault(e)) spdlog::error("[db] {} {} ({})", what, file, e.what());
        Raise(what, file, e);
      });
}

bool StorageFaults::IsStorageFault(const SQLite::Exception& e) {
  // The low byte is the primary result code, so extended codes match too: SQLITE_IOERR_WRITE is
  // 778 (0x30A), and 778 & 0xFF gives 10, SQLITE_IOERR.
  switch (e.getErrorCode() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return true;
    default:
      return false;
  }
}

std::string StorageFaults::AdviceFor(const SQLite::Exception& e) {
  switch (e.getErrorCode() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "close the other program using it and start the game again";
    case SQLITE_FULL:
      return "free some disk space and start the game again";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return "make the data folder and its files writable and start the game again";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the file is kept as it is: restore a backup of it, or move it away to start a new "
             "game";
    // Of the codes IsStorageFault accepts, only SQLITE_IOERR has no case above and gets this text.
    default:
      return "check the disk and start the game again";
  }
}

void StorageFaults::Raise(const std::string& what, const std::string& file,
                          const SQLite::Exception& e) {
  if (!IsStorageFault(e)) return;
  if (!engine::Process::Running()) {
    spdlog::error("[db] {} {} ({})", what, file, e.what());
    return;
  }
  Current().Report(what, file, e);
}

bool StorageFaults::RaisedInRun() {
  if (!engine::Process::Running()) return false;
  // A null result, meaning the process holds no instance, counts as no fault.
  const auto* faults = engine::Process::Current().Find<StorageFaults>();
  return faults != nullptr && faults->raised();
}

void StorageFaults::RefuseAfterFault() {
  // SQLITE_ABORT is not among the codes of IsStorageFault, so passing this exception on to Raise
  // does not report a second fault.
  if (RaisedInRun())
    throw SQLite::Exception("nothing more is saved after a storage fault", SQLITE_ABORT);
}

namespace {

bool IsLock(const SQLite::Exception& e) {
  const int code = e.getErrorCode() & 0xFF;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The file a lock was met on. A transaction of the player connection also locks the attached
// preference file, so "the player file is locked" may mean either of them.
std::string LockedFile(const std::string& file) {
  // The manager is asked only when it already exists; a lock on any path other than the player
  // file needs no lookup.
  if (file != StorageFaults::PlayerFile() || !DatabaseManager::Exists()) return file;
  return DatabaseManager::sharedManager(false).LockedFiles();
}

}  // namespace

void StorageFaults::Report(const std::string& what, const std::string& file,
                           const SQLite::Exception& e) {
  // Only the first fault looks up the lock holder; later ones are just logged, with the path as
  // given.
  const std::string named = !raised_ && IsLock(e) ? LockedFile(file) : file;
  Report(what + " " + named + " (" + e.what() + "): " + AdviceFor(e));
}

void StorageFaults::Report(const std::string& line) {
  if (raised_) {
    spdlog::error("[db] {}", line);
    return;
  }
  // Set before the calls below, so a fault reported while they run takes the log-only branch above
  // instead of starting the stop again.
  raised_ = true;
  engine::Process::Current().prefs().Stop();
  spdlog::critical("[db] {}", line);
  std::fprintf(stderr, "deepfin: %s\n", line.c_str());
  engine::Process::Current().Get<engine::StopRequest>().Request(kExitCode, line);
}

}  // namespace db
