/*
 * Lends prepared statements from one shelf per connection, keyed by SQL text. Adopt makes the
 * shelf, Prepare fills it on demand and marks the lent entry in use, the Lease clears that mark
 * when it ends, and Forget drops the shelf.
 */
#include "src/data/db/StatementCache.h"

#include "engine/core/Process.h"

namespace db {

StatementCache::Lease::Lease(SQLite::Statement* kept, bool* inUse)
    : statement_(kept), inUse_(inUse) {
  *inUse_ = true;
}

StatementCache::Lease::Lease(std::unique_ptr<SQLite::Statement> own)
    : own_(std::move(own)), statement_(own_.get()) {}

StatementCache::Lease::Lease(Lease&& other) noexcept
    : own_(std::move(other.own_)), statement_(other.statement_), inUse_(other.inUse_) {
  other.statement_ = nullptr;
  other.inUse_ = nullptr;
}

StatementCache::Lease::~Lease() {
  // A null flag means the lease owns its statement or was moved from, so there is nothing to give
  // back.
  if (!inUse_) return;
  // Reset at once: a statement left stepping would hold its read of the file open.
  statement_->tryReset();
  try {
    statement_->clearBindings();
  } catch (const SQLite::Exception&) {
    // nothing to undo: the next query binds every parameter it uses
  }
  *inUse_ = false;
}

StatementCache::Lease StatementCache::Prepare(SQLite::Database& database, const std::string& sql) {
  StatementCache* cache =
      engine::Process::Running() ? engine::Process::Current().Find<StatementCache>() : nullptr;
  auto shelf = cache ? cache->shelves_.find(&database) : decltype(cache->shelves_)::iterator{};
  if (!cache || shelf == cache->shelves_.end())
    return Lease(std::make_unique<SQLite::Statement>(database, sql));
  auto it = shelf->second.find(sql);
  if (it == shelf->second.end()) {
    auto statement = std::make_unique<SQLite::Statement>(database, sql);
    // A lease keeps pointers into this entry; map nodes stay put when other queries are added, so
    // they remain valid.
    it = shelf->second.emplace(sql, Kept{std::move(statement), false}).first;
  }
  if (it->second.inUse) return Lease(std::make_unique<SQLite::Statement>(database, sql));
  return Lease(it->second.statement.get(), &it->second.inUse);
}

void StatementCache::Adopt(const SQLite::Database& database) {
  if (!engine::Process::Running()) return;
  engine::Process::Current().Get<StatementCache>().shelves_[&database];
}

// Destroys the kept statements, so no lease on one of them may still be alive.
void StatementCache::Forget(const SQLite::Database& database) {
  if (!engine::Process::Running()) return;
  if (auto* cache = engine::Process::Current().Find<StatementCache>())
    cache->shelves_.erase(&database);
}

}  // namespace db
