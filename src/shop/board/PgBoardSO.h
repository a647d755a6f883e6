#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "src/shop/board/BoardModel.h"

// The "pgBoard" asset of the key-chest board (assets/pgBoard.json): the board table, nine rows of
// three numbers, column 1 the coins of a chest. Read once per run on first use; a missing or
// malformed asset is logged and the built-in table is used instead.
class PgBoardSO {
 public:
  static constexpr const char* kAssetName = "pgBoard.json";

  // The run's board table (the asset's, else the built-in one).
  static const BoardModel::Table& Table();
  // The table the game ships with.
  static const BoardModel::Table& BuiltIn();
  // Reads a table from the asset's text: {"rows": [[a, b, c], ... nine rows]} with every number
  // from 0 to 1000000 and at least one coin amount above 0. Nothing, with the reason in *why, when
  // the text is not such a table.
  static std::optional<BoardModel::Table> Parse(const std::string& text, std::string* why);
  // Reads the asset file; the built-in table when it is missing or malformed.
  static BoardModel::Table Load(const std::filesystem::path& file);

 private:
  BoardModel::Table table_{};
  bool loaded_ = false;
};
