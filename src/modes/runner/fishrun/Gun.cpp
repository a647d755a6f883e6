/*
 * Fires one bullet on being enabled and more on a timer while canShoot is set; the manager's fight
 * event clears that flag, and OnDestroy drops the subscription.
 */
#include "src/modes/runner/fishrun/Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/modes/runner/fishrun/Bullet.h"
#include "src/modes/runner/fishrun/GameManager.h"

namespace Quakestride {

void Gun::Start() {
  canShoot = true;
  if (GameManager* m = GameManager::Instance())
    fightHandler_ = m->OnGFightStartEvent.Add([self = handle<Gun>()] {
      if (self) self->StopShooting();
    });
}

void Gun::OnDestroy() {
  if (GameManager* m = GameManager::Instance(); m && fightHandler_)
    m->OnGFightStartEvent.Remove(fightHandler_);
}

void Gun::OnEnable() {
  Shoot();
}

void Gun::Update() {
  if (!canShoot) return;
  timer += engine::Process::Current().clock().deltaTime();
  // The overshoot is dropped: with a delay of 0.25 and frames of 0.1 seconds, a shot comes every
  // 0.3 seconds.
  if (timer > _delay) {
    Shoot();
    timer = 0;
  }
}

void Gun::Shoot() {
  ++shots;
  Bullet::Spawn(transform().position());
}

}  // namespace Quakestride
