#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

namespace db {

// Writes that belong together: either all of them reach the file or none does. Opens an immediate
// transaction, or a savepoint when one is already open on the connection, so transactions nest.
// Rolls back when destroyed without Commit() (an exception, an early return, a crash).
class Transaction {
 public:
  explicit Transaction(SQLite::Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();
  bool Nested() const { return nested_; }
  // True while a transaction is open on the connection: a write that fails then must fail that
  // whole transaction (propagate), never be logged and left behind while the rest commits.
  static bool IsOpen(SQLite::Database& database);

 private:
  SQLite::Database& database_;
  bool nested_ = false;
  bool done_ = false;
};

}  // namespace db
