#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Process.h"
#include "support/TempDir.h"

namespace datatest {

// Creates an SQLite file at `file` from SQL text.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql);

// A small packaged-assets folder and data folder for runs of the data layer: game-data files A and
// B and a player file, each with a marker row naming where it came from.
class DataFolders {
 public:
  DataFolders();
  const std::filesystem::path& assets() const { return assets_; }
  const std::filesystem::path& data() const { return data_; }
  // Starts a run (ending any current one) with the given app version.
  engine::Process& Start(const std::string& version = "1.2");
  void End();

 private:
  testsupport::TempDir root_;
  std::filesystem::path assets_;
  std::filesystem::path data_;
};

// The schema and rows of the fixture files. The player file has the game's own records
// (assets/db/scores/01-schema-records.sql) beside its design tables.
std::string GameDataSql(const std::string& marker);
std::string PlayerSql();
// The text of a shipped SQL file, by its path under assets/db.
std::string ShippedSql(const std::string& file);

}  // namespace datatest
