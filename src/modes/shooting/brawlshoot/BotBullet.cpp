/*
 * Flies a shot straight at a fixed place and settles the hit in the Update that finds it arrived.
 * setPosition has to be filled in by whoever fires, since its default is the origin.
 */
#include "src/modes/shooting/brawlshoot/BotBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"

void BotBullet::Update() {
  if (exploded_) return;
  // The aim point is raised by 0.6, the same lift the enemy gives the shot's starting point.
  const engine::Vector3 aim = setPosition + engine::Vector3{0, 0.6f, 0};
  const engine::Vector3 to = aim - transform().position();
  const float step = speed * engine::Process::Current().clock().deltaTime();
  if (to.magnitude() > kArriveDistance) {
    // The cap stops a fast shot from overshooting: at speed 70 and dt 0.02 a step is 1.4, more
    // than the arrival distance.
    transform().setPosition(transform().position() +
                            to.normalized() * std::min(step, to.magnitude()));
    return;
  }
  // At the recorded place: the player is hit only if still there while the match runs.
  auto* m = Stillfire::GameManagerIdle::Instance();
  engine::GameObject* obj = m ? m->playerGameObject.get() : nullptr;
  auto* player = obj ? obj->GetComponent<Stillfire::playerControllerStillfire>() : nullptr;
  if (player && !m->gameOver && !player->dead &&
      engine::Vector3::Distance(player->transform().position(), setPosition) <= kHitDistance)
    player->takeDamage();
  explode();
}

void BotBullet::explode() {
  exploded_ = true;
  engine::GameObject::Destroy(gameObject());
}
