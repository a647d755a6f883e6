#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Process.h"
#include "support/TempDir.h"

namespace catalogue_test {

// CREATE TABLE text of the tables the catalogue models read and write, as the shipped files hold
// them.
std::string GameDataSchema();
std::string PlayerSchema();
// A wallet of 1000 coins, 100 food, 10 bucks and 5 evolution material, and one user at level 1.
std::string StartingPlayerRows();

// A data folder holding a game-data file ("scores-A.sqlite") and a player file ("scores.sqlite")
// made from SQL text, and runs of the game over it. A run is ended when the next starts and when
// the object dies.
class CatalogueRun {
 public:
  CatalogueRun(const std::string& gameDataRows, const std::string& playerRows);
  ~CatalogueRun();
  CatalogueRun(const CatalogueRun&) = delete;
  CatalogueRun& operator=(const CatalogueRun&) = delete;

  // Ends any current run and starts the next on the same data folder.
  engine::Process& Start();
  void End();
  const std::filesystem::path& data() const { return data_; }
  std::filesystem::path playerFile() const { return data_ / "scores.sqlite"; }

  // One integer read straight from the player file (a fresh connection), -1 when no row.
  int QueryInt(const std::string& sql) const;

 private:
  testsupport::TempDir root_;
  std::filesystem::path assets_;
  std::filesystem::path data_;
};

}  // namespace catalogue_test
