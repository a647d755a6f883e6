/*
 * Tells its listeners that the player has entered, without looking at the gun type itself.
 */
#include "src/modes/runner/fishrun/GunGate.h"

#include "engine/physics/Collider.h"

namespace Quakestride {

void GunGate::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) OnGunGateCollsionEvent.Invoke();
}

}  // namespace Quakestride
