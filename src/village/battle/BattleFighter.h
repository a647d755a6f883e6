#pragma once

#include <string>

namespace village {

// One creature on the battle field as the battle rules see it: its side (1 the player's, 2 the
// opponents'), its slot in that side's list and the numbers an attack uses.
struct BattleFighter {
  int side = 1;
  int slot = 0;
  int productId = 0;
  int element = 0;
  std::string name;
  int attack = 0;
  int speed = 0;
  int health = 0;
  int maxHealth = 0;

  bool alive() const { return health > 0; }
  // The fighter key "side,slot" (the body image's object name).
  std::string Key() const { return std::to_string(side) + "," + std::to_string(slot); }
};

}  // namespace village
