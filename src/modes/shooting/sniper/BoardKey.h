#pragma once

#include "engine/core/Random.h"
#include "src/modes/shooting/sniper/Level.h"

namespace Longsight {

// The board key a Sniper mission hides behind one of its kills. It is drawn for every mission when
// the mission is set up, so that the kill number always fits the mission's quota, and it is handed
// out once per mission.
class BoardKey {
 public:
  // Draws the kill number (1 to animalToHunt) and switches key collection on when the 1-based
  // mission number is above the remote start level.
  void Draw(const Level& level, int collectKeyStartLevel, engine::Random& random);

  bool KeyBarActive() const { return keyBarActive_; }
  int RandKeyValue() const { return randKeyValue_; }
  // The key rule: the kill count has reached the drawn kill number.
  bool ShouldGiveKey(int killCount) const { return killCount == randKeyValue_; }
  // A creature died at `killCount`: true for the first death that earns the mission's key.
  bool TakeKey(int killCount);

 private:
  int randKeyValue_ = 1;
  bool keyBarActive_ = false;
  bool given_ = false;
};

}  // namespace Longsight
