/*
 * Switches off the obstacle's colliders and visuals and shows its break particles when something
 * tagged "Player" enters; empty handles are skipped.
 */
#include "src/modes/shooting/submarine/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Dunetrail {

void Obstacle::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* c = colliders.get()) c->SetActive(false);
  if (auto* v = visuals.get()) v->SetActive(false);
  if (auto* p = breakParticles.get()) p->SetActive(true);
}

}  // namespace Dunetrail
