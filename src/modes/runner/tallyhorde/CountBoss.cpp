/*
 * Ends the level when a collider tagged "blue" enters this trigger; LevelEnd ignores repeats, so
 * several members may touch it.
 */
#include "src/modes/runner/tallyhorde/CountBoss.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"

void CountBoss::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("blue")) return;
  if (GameMangerCount* hub = GameMangerCount::Instance()) hub->LevelEnd();
}
