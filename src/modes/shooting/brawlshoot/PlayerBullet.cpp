/*
 * Steers the bullet at its target's current position on each update until it is close enough to
 * hit; a hit and a lost target both end in explode().
 */
#include "src/modes/shooting/brawlshoot/PlayerBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"

void PlayerBullet::Update() {
  if (exploded_) return;
  BotControllerStillfire* bot = target.get();
  if (!bot || bot->dead) return explode();
  const engine::Vector3 aim = bot->transform().position() + engine::Vector3{0, 0.6f, 0};
  const engine::Vector3 to = aim - transform().position();
  const float step = speed * engine::Process::Current().clock().deltaTime();
  // The larger reach stops a fast bullet from overshooting: at speed 70, a 0.02 s frame moves it
  // 1.4, more than kHitDistance.
  if (to.magnitude() <= std::max(step, kHitDistance)) {
    // One hit per bullet: it bursts at the enemy and is gone.
    bot->damage();
    return explode();
  }
  transform().setPosition(transform().position() + to.normalized() * step);
}

void PlayerBullet::explode() {
  exploded_ = true;
  target = {};
  engine::GameObject::Destroy(gameObject());
}
