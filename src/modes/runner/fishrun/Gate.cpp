/*
 * Passes a player's touch on to the listeners of a Gun gate; Good and Bad gates do nothing here.
 */
#include "src/modes/runner/fishrun/Gate.h"

#include "engine/physics/Collider.h"

namespace Quakestride {

void Gate::OnTriggerEnter(engine::Collider& other) {
  if (gateType == GateType::Gun && other.gameObject().CompareTag("Player"))
    OnGunGateCollsionEvent.Invoke();
}

}  // namespace Quakestride
