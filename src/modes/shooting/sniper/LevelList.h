#pragma once

#include <string>
#include <vector>

namespace Longsight {

// The Sniper level table: 126 rows
// "levelNo,animalToHunt,rewardAmount,numberOfBullet,selectedAnimalId" in order. The two buckets
// play the same table. The rows are built from the table's own rules (kills, reward steps and the
// cycle of hunted species), so no row can be mistyped.
class LevelList {
 public:
  static constexpr int kRowCount = 126;

  static std::vector<std::string> AllLevel_A();
  static std::vector<std::string> AllLevel_B();

  // Row r (0 to kRowCount - 1) as text; an empty text outside the table.
  static std::string Row(int r);
};

}  // namespace Longsight
