/*
 * Entry by a collider tagged PlayerShark aims the police model and starts two coroutines, one for
 * the delayed missile and one for the reload. canShoot joins them: it is false from the shot's
 * start until the reload ends.
 */
#include "src/modes/arena/brawl/StartFiring.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/arena/brawl/BrawlTuning.h"

namespace Tidebrawl {

void StartFiring::Start() {
  canShoot = true;
}

void StartFiring::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("PlayerShark")) return;
  // The target is recorded even while reloading, but a shot needs a new entry once the zone is
  // ready.
  target = other.transform().root()->gameObject().handle<engine::GameObject>();
  if (!canShoot) return;
  if (Police) Police->transform().LookAt(target->transform().position());
  StartCoroutine(Fire());
  // Cleared at once, so a second entry during the fire delay starts no extra missile.
  canShoot = false;
  StartCoroutine(Reload());
}

void StartFiring::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("PlayerShark") || !Police) return;
  Police->transform().LookAt(transform().position());
}

engine::Routine StartFiring::Fire() {
  co_await engine::WaitForSeconds(BrawlTuning::kFireDelay);
  if (!missile) co_return;
  engine::GameObject& rocket = missile();
  if (BulletPoint) {
    rocket.transform().setPosition(BulletPoint->transform().position());
    rocket.transform().setRotation(BulletPoint->transform().rotation());
  }
  RocketInstance = rocket.handle<engine::GameObject>();
  ++shots;
}

engine::Routine StartFiring::Reload() {
  co_await engine::WaitForSeconds(BrawlTuning::kReloadDelay);
  canShoot = true;
}

}  // namespace Tidebrawl
