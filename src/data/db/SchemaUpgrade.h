#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string>
#include <vector>

namespace db {

// Brings a player file written by an older version of the game up to the shipped schema. The
// player file is copied once and never replaced, so a table that a later version ships (the VIP
// point total, the purchase record) is missing from it: every table of the packaged player file
// that the file lacks is created with the packaged file's own definition (and its indexes), all in
// one transaction. Rows are never touched, and a table the file has is left as it is. Reads of the
// game never create a table; this step, run when the player file is opened, is the only one.
class SchemaUpgrade {
 public:
  // The names of the tables created, in the packaged file's order; empty when none was missing.
  // A packaged file that is absent or unreadable, or a file that refuses the change, is logged
  // (a fault of the player's storage ends the run) and changes nothing.
  static std::vector<std::string> AddMissingTables(SQLite::Database& playerFile,
                                                   const std::filesystem::path& packaged);
};

}  // namespace db
