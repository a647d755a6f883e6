/*
 * Passes the player's entry on to the chaser, which ignores it while arming or armed; after a
 * strike, a new entry arms it again.
 */
#include "src/modes/arena/breach/ChaseZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/arena/breach/Chaser.h"

namespace Reefgulp {

void ChaseZone::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* hunter = chaser.get()) hunter->Attck();
}

}  // namespace Reefgulp
