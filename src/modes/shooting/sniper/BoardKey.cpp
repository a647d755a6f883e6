/*
 * Picks the kill that carries the key, then hands the key over when the kill count equals that
 * number.
 */
#include "src/modes/shooting/sniper/BoardKey.h"

#include <algorithm>

namespace Longsight {

void BoardKey::Draw(const Level& level, int collectKeyStartLevel, engine::Random& random) {
  // The upper bound is exclusive: a quota of 3 draws 1, 2 or 3, and a quota of 0 still draws 1.
  randKeyValue_ = random.Range(1, std::max(1, level.animalToHunt) + 1);
  keyBarActive_ = level.levelNo + 1 > collectKeyStartLevel;
  given_ = false;
}

bool BoardKey::TakeKey(int killCount) {
  // The count stands still when a creature of another species dies, so given_ stops a second key
  // at the same number.
  if (given_ || !ShouldGiveKey(killCount)) return false;
  given_ = true;
  return true;
}

}  // namespace Longsight
