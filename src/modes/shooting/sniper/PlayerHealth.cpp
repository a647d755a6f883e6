/*
 * Subtracts hits from health and, once it is zero or less, fails the attempt through the game
 * state.
 */
#include "src/modes/shooting/sniper/PlayerHealth.h"

namespace Longsight {

PlayerHealth::Damage PlayerHealth::TakeDamage(float damageAmount, GameState& state) {
  if (state.isGameOver()) return Damage::Ignored;
  health_ -= damageAmount;
  if (health_ > 0) return Damage::Hurt;
  state.Fail();
  return Damage::Killed;
}

}  // namespace Longsight
