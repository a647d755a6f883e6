#include "src/data/db/Transaction.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "src/data/db/StorageFaults.h"

namespace db {

bool Transaction::IsOpen(SQLite::Database& database) {
  return sqlite3_get_autocommit(database.getHandle()) == 0;
}

namespace {

// The preference writes made inside the dropped transaction went with it: the store reads its
// values again.
void ReloadSharedPrefs(SQLite::Database& database) {
  if (!engine::Process::Running()) return;
  auto& prefs = engine::Process::Current().prefs();
  if (prefs.SharesConnection(database)) prefs.Reload();
}

}  // namespace

// After a storage fault the run is ending: nothing more is begun or committed, so nothing after
// the fault is kept as saved or paid.
Transaction::Transaction(SQLite::Database& database) : database_(database) {
  StorageFaults::RefuseAfterFault();
  nested_ = IsOpen(database_);
  database_.exec(nested_ ? "SAVEPOINT deepfin_nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  // A failed write of a full disk or an I/O error can make SQLite roll the whole transaction
  // back by itself: then there is nothing left to roll back here.
  if (IsOpen(database_)) {
    try {
      if (nested_) {
        database_.exec("ROLLBACK TO deepfin_nested");
        database_.exec("RELEASE deepfin_nested");
      } else {
        database_.exec("ROLLBACK");
      }
    } catch (const SQLite::Exception& e) {
      spdlog::error("[db] rollback failed: {}", e.what());
    }
  } else if (nested_) {
    spdlog::warn("[db] the enclosing transaction was already rolled back by SQLite");
  }
  ReloadSharedPrefs(database_);
}

void Transaction::Commit() {
  if (done_) return;
  StorageFaults::RefuseAfterFault();
  database_.exec(nested_ ? "RELEASE deepfin_nested" : "COMMIT");
  done_ = true;
}

}  // namespace db
