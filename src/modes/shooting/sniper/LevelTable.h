#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/core/AppDelegate.h"
#include "src/modes/shooting/sniper/Level.h"

namespace Longsight {

// Reads the Sniper level table and picks the row a mission plays.
class LevelTable {
 public:
  // The parsed rows of the bucket's table (bucket A reads AllLevel_A, any other AllLevel_B). A row
  // that does not hold five integers is left out with a log line.
  static std::vector<Level> LoadAllLevel(DomainType domain);

  // One row "levelNo,animalToHunt,rewardAmount,numberOfBullet,selectedAnimalId"; none when it is
  // not five integers.
  static std::optional<Level> ParseRow(const std::string& row);

  // The row index a stored level plays: 0 when nothing is stored, capped at maxLevel, and never
  // below 0 (the developer mode can store -1).
  static int CurrentLevelIndex(std::optional<int> storedLevel, int maxLevel);

  // The row of the stored level; the last row when the index is past a short list, a default
  // Level for an empty one.
  static Level GetCurrentLevelInfo(const std::vector<Level>& levels, std::optional<int> storedLevel,
                                   int maxLevel);
};

}  // namespace Longsight
