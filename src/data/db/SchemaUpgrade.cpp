/*
 * Compares the table names of the player file with those of the packaged file and carries the
 * missing definitions over as SQL text. Missing gathers them while the packaged file is open
 * read-only, and AddMissingTables runs them only after that connection is closed. A packaged file
 * that cannot be used ends in a log entry, whereas a failed change to the player file also raises
 * a storage fault.
 */
#include "src/data/db/SchemaUpgrade.h"

#include <spdlog/spdlog.h>

#include <string>
#include <system_error>
#include <unordered_set>

#include "src/data/db/StorageFaults.h"
#include "src/data/db/Transaction.h"

namespace db {

namespace {

struct Definition {
  std::string table;
  std::vector<std::string> statements;  // the table's, then its indexes'
};

// The names of the tables `file` has, read in one query.
std::unordered_set<std::string> Tables(SQLite::Database& file) {
  std::unordered_set<std::string> names;
  // The main prefix limits the list to the connection's own file, so a table in an attached
  // database is not mistaken for one the player file has.
  SQLite::Statement query(file, "SELECT name FROM main.sqlite_master WHERE type = 'table'");
  while (query.executeStep()) names.insert(query.getColumn(0).getString());
  return names;
}

// The tables of the packaged file that `file` lacks, with their definitions.
std::vector<Definition> Missing(SQLite::Database& file, SQLite::Database& package) {
  std::vector<Definition> missing;
  const std::unordered_set<std::string> has = Tables(file);
  SQLite::Statement tables(package,
                           "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND "
                           "name NOT LIKE 'sqlite_%' AND sql IS NOT NULL ORDER BY rowid");
  while (tables.executeStep()) {
    Definition d{tables.getColumn(0).getString(), {tables.getColumn(1).getString()}};
    if (has.count(d.table) != 0) continue;
    // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have no SQL text; they are left
    // out because creating the table makes them again.
    SQLite::Statement indexes(package,
                              "SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                              "tbl_name = ? AND sql IS NOT NULL ORDER BY rowid");
    indexes.bind(1, d.table);
    while (indexes.executeStep()) d.statements.push_back(indexes.getColumn(0).getString());
    missing.push_back(std::move(d));
  }
  return missing;
}

}  // namespace

std::vector<std::string> SchemaUpgrade::AddMissingTables(SQLite::Database& playerFile,
                                                         const std::filesystem::path& packaged) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(packaged, ec)) {
    spdlog::warn("[db] packaged player file {} not found; the player file is not upgraded",
                 packaged.string());
    return {};
  }
  std::vector<Definition> missing;
  try {
    SQLite::Database package(packaged.string(), SQLite::OPEN_READONLY);
    missing = Missing(playerFile, package);
  } catch (const SQLite::Exception& e) {
    spdlog::error("[db] packaged player file {} not readable ({}); the player file is not upgraded",
                  packaged.string(), e.what());
    return {};
  }
  // A file that lacks nothing stops here, before a transaction is opened on it.
  if (missing.empty()) return {};
  std::vector<std::string> added;
  try {
    Transaction tx(playerFile);
    for (const auto& d : missing) {
      // The table's own statement comes first in the list, since an index cannot be created before
      // its table.
      for (const auto& statement : d.statements) playerFile.exec(statement);
      added.push_back(d.table);
    }
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[db] player file not upgraded: {}", e.what());
    StorageFaults::Raise(
        "the player file could not take the tables of this version:", playerFile.getFilename(), e);
    return {};
  }
  for (const auto& table : added)
    spdlog::info("[db] player file {}: table {} added", playerFile.getFilename(), table);
  return added;
}

}  // namespace db
