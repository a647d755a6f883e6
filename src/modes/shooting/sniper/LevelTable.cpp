/*
 * Turns the table's text rows into Level values, then picks one by the stored level. The pick goes
 * by position in the parsed list and not by levelNo, so a row that ParseRow rejects moves every
 * later row up by one.
 */
#include "src/modes/shooting/sniper/LevelTable.h"

#include <algorithm>

#include "src/core/Log.h"
#include "src/core/StringParse.h"
#include "src/modes/shooting/sniper/LevelList.h"

namespace Longsight {

std::optional<Level> LevelTable::ParseRow(const std::string& row) {
  std::vector<std::string> parts = AppDelegate::ComponentsSeparatedByString(row, ",");
  if (parts.size() != 5) return std::nullopt;
  int values[5] = {};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::optional<int> v = StringParse::ToInt(parts[i]);
    if (!v) return std::nullopt;
    values[i] = *v;
  }
  return Level{values[0], values[1], values[2], values[3], values[4]};
}

std::vector<Level> LevelTable::LoadAllLevel(DomainType domain) {
  std::vector<std::string> rows =
      domain == DomainType::A ? LevelList::AllLevel_A() : LevelList::AllLevel_B();
  std::vector<Level> levels;
  levels.reserve(rows.size());
  for (const std::string& row : rows) {
    if (std::optional<Level> level = ParseRow(row)) {
      levels.push_back(*level);
    } else {
      Log::E(fmt::format("Sniper level row \"{}\" is not five numbers; skipped", row));
    }
  }
  return levels;
}

int LevelTable::CurrentLevelIndex(std::optional<int> storedLevel, int maxLevel) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With maxLevel 9, a stored 12 gives 9 and a stored -1 gives 0.
  return std::clamp(storedLevel.value_or(0), 0, std::max(0, maxLevel));
}

Level LevelTable::GetCurrentLevelInfo(const std::vector<Level>& levels,
                                      std::optional<int> storedLevel, int maxLevel) {
  // The empty list leaves here, so size() - 1 below is at least 0; index 9 in 8 rows becomes 7.
  if (levels.empty()) return Level{};
  int index = CurrentLevelIndex(storedLevel, maxLevel);
  if (index >= static_cast<int>(levels.size())) index = static_cast<int>(levels.size()) - 1;
  return levels[static_cast<std::size_t>(index)];
}

}  // namespace Longsight
