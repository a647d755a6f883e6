/*
 * Runs the shot in stages: the tweens of Start carry and swell it, their last callback sets Shoot,
 * and from then on Update moves it until the boss's trigger ends it.
 */
#include "src/modes/runner/hatchswitch/LastProjectile.h"

#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/hatchswitch/Collsion.h"

namespace Beatlaw {

void LastProjectile::Start() {
  engine::GameObject* gather = engine::GameObject::Find("FinalPos");
  // Without a gather point the target is the shot's own place, so the tweens still run and Shoot
  // is still set.
  const engine::Vector3 to = gather ? gather->transform().position() : transform().position();
  engine::DOMove(transform(), to, time)
      .SetEase(engine::Ease::InSine)
      .SetTarget(transform())
      .OnComplete([self = handle<LastProjectile>()] {
        if (!self) return;
        const float grown = self->transform().localScale().x + 0.1f;
        engine::DOScale(self->transform(), grown, 0.1f)
            .SetTarget(self->transform())
            .OnComplete([self] {
              if (self) self->Shoot = true;
            });
      });
}

void LastProjectile::Update() {
  if (!Shoot) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  transform().setPosition(transform().position() + transform().right() * Speed * dt);
}

void LastProjectile::OnTriggerEnter(engine::Collider& other) {
  // hit_ lets one contact count, so a second one before the object is gone cannot start the
  // knock-back again.
  if (hit_ || !other.gameObject().CompareTag("Boss")) return;
  hit_ = true;
  if (Explosion) Explosion().transform().setPosition(other.transform().position());
  if (Collsion* rules = Collsion::Instance()) rules->ShootBossRoutine();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Beatlaw
