/*
 * Ends the level through the GameMangerCount instance when the entering collider's own object
 * carries a PlayerManager; anything else is ignored.
 */
#include "src/modes/runner/tallyhorde/LevelEndTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"

void LevelEndTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<PlayerManager>()) return;
  if (GameMangerCount* hub = GameMangerCount::Instance()) hub->LevelEnd();
}
