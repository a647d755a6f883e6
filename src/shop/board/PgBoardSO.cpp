/*
 * Supplies the board table for the run, either from the JSON asset or from the compiled-in
 * fallback. Table picks the source on its first call inside a running process and keeps the result
 * in the process singleton, so later calls read no file. Load reads the bytes and hands them to
 * Parse, which accepts the whole table or rejects it with a reason. A rejected asset is never
 * mixed with built-in rows.
 */
#include "src/shop/board/PgBoardSO.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Process.h"
#include "src/core/ProcessSingleton.h"

namespace {

constexpr long long kMaxValue = 1000000;

}  // namespace

const BoardModel::Table& PgBoardSO::BuiltIn() {
  static const BoardModel::Table table = {{{3, 10, 90},
                                           {3, 20, 70},
                                           {3, 40, 60},
                                           {3, 50, 60},
                                           {3, 180, 30},
                                           {3, 50, 50},
                                           {3, 60, 30},
                                           {3, 20, 80},
                                           {3, 70, 30}}};
  return table;
}

const BoardModel::Table& PgBoardSO::Table() {
  // The cached table lives in the current process, so without one there is nothing to store it in
  // and the static fallback is returned directly.
  if (!engine::Process::Running()) return BuiltIn();
  PgBoardSO& asset = core::ProcessSingleton<PgBoardSO>::Get();
  if (!asset.loaded_) {
    // Set before loading, so a missing or malformed asset is tried and logged once and not again
    // on later calls.
    asset.loaded_ = true;
    const auto& dir = engine::Process::Current().Options().assetsDir;
    asset.table_ = dir.empty() ? BuiltIn() : Load(dir / kAssetName);
  }
  return asset.table_;
}

std::optional<BoardModel::Table> PgBoardSO::Parse(const std::string& text, std::string* why) {
  auto fail = [why](const std::string& reason) -> std::optional<BoardModel::Table> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // With exceptions turned off, bad text gives a discarded value, which must be tested before the
  // document is used.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  if (!doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array())
    return fail("no \"rows\" list");
  const auto& rows = doc["rows"];
  if (rows.size() != BoardModel::kChests)
    return fail(std::to_string(rows.size()) + " rows, " + std::to_string(BoardModel::kChests) +
                " expected");
  BoardModel::Table table{};
  bool anyCoins = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (!row.is_array() || row.size() != 3)
      return fail("row " + std::to_string(r + 1) + " is not three numbers");
    for (std::size_t c = 0; c < 3; ++c) {
      // A number written as 10.0 counts as a float and is refused, as is a quoted number.
      if (!row[c].is_number_integer())
        return fail("row " + std::to_string(r + 1) + " holds a value that is not a whole number");
      const long long v = row[c].get<long long>();
      if (v < 0 || v > kMaxValue)
        return fail("row " + std::to_string(r + 1) + " holds " + std::to_string(v) +
                    ", outside 0.." + std::to_string(kMaxValue));
      table[r][c] = static_cast<int>(v);
    }
    // Only column 1 counts here: nine rows of {3, 0, 90} would be rejected although their other
    // columns are above 0.
    anyCoins = anyCoins || table[r][1] > 0;
  }
  if (!anyCoins) return fail("no chest pays any coins");
  return table;
}

BoardModel::Table PgBoardSO::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::warn("[board] no board asset at {}; using the built-in table", file.string());
    return BuiltIn();
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  if (auto table = Parse(text.str(), &why)) {
    spdlog::info("[board] board table read from {}", file.string());
    return *table;
  }
  spdlog::warn("[board] the board asset {} is malformed ({}); using the built-in table",
               file.string(), why);
  return BuiltIn();
}
