#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <memory>
#include <string>

namespace db {

// The prepared statements of the run's connections, kept and reused: a query asked again (the
// same SQL on the same connection) is reset and rebound instead of parsed and planned again.
// Only connections a DataService opened are served (it forgets them before it closes them); any
// other connection gets a statement of its own each time. Lives in the current engine::Process.
class StatementCache {
 public:
  // A statement lent for one query: reset, bindings cleared, and given back when the lease ends.
  class Lease {
   public:
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    SQLite::Statement& operator*() const { return *statement_; }
    SQLite::Statement* operator->() const { return statement_; }

   private:
    friend class StatementCache;
    Lease(SQLite::Statement* kept, bool* inUse);
    explicit Lease(std::unique_ptr<SQLite::Statement> own);
    std::unique_ptr<SQLite::Statement> own_;  // a statement of its own, not kept
    SQLite::Statement* statement_ = nullptr;
    bool* inUse_ = nullptr;
  };

  // The statement for sql on database; throws SQLite::Exception when it cannot be prepared.
  static Lease Prepare(SQLite::Database& database, const std::string& sql);
  // Serves the connection from now on / drops its statements (before it is closed).
  static void Adopt(const SQLite::Database& database);
  static void Forget(const SQLite::Database& database);

 private:
  struct Kept {
    std::unique_ptr<SQLite::Statement> statement;
    bool inUse = false;  // lent out: a query run inside another of the same SQL gets its own
  };
  using Shelf = std::map<std::string, Kept, std::less<>>;
  std::map<const SQLite::Database*, Shelf> shelves_;
};

}  // namespace db
