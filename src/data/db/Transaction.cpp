#include "src/data/db/Transaction.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace db {

bool Transaction::IsOpen(SQLite::Database& database) {
  return sqlite3_get_autocommit(database.getHandle()) == 0;
}

Transaction::Transaction(SQLite::Database& database) : database_(database) {
  nested_ = IsOpen(database_);
  database_.exec(nested_ ? "SAVEPOINT deepfin_nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    if (nested_) {
      database_.exec("ROLLBACK TO deepfin_nested");
      database_.exec("RELEASE deepfin_nested");
    } else if (sqlite3_get_autocommit(database_.getHandle()) == 0) {
      database_.exec("ROLLBACK");
    }
  } catch (const SQLite::Exception& e) {
    spdlog::error("[db] rollback failed: {}", e.what());
  }
}

void Transaction::Commit() {
  if (done_) return;
  database_.exec(nested_ ? "RELEASE deepfin_nested" : "COMMIT");
  done_ = true;
}

}  // namespace db
