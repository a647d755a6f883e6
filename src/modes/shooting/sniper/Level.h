#pragma once

namespace Longsight {

// One mission of the Sniper mode: a row of the level table.
struct Level {
  int levelNo = 0;           // 0-based row; the player sees "Mission" levelNo + 1
  int animalToHunt = 1;      // kills of the target species that win the mission
  int rewardAmount = 15;     // coins the victory panels grant
  int numberOfBullet = 0;    // 0 in every row; nothing reads it
  int selectedAnimalId = 0;  // creature id of the target species

  bool operator==(const Level&) const = default;
};

}  // namespace Longsight
