/*
 * Hides the linked weapon once, on waking; an empty handle is skipped.
 */
#include "src/modes/arena/breach/wanderers/WeaponToggler.h"

#include "engine/core/GameObject.h"

namespace Reefgulp {

void WeaponToggler::Awake() {
  if (!WeaponsOff) return;
  if (auto* w = weapon.get()) w->SetActive(false);
}

}  // namespace Reefgulp
