/*
 * Checks on each fixed step whether the player's creature is near enough, and if so applies the
 * pick-up once. PickUp sets taken_ first, which ends the checks, then swaps the visuals for the
 * particle, starts the delayed removal and changes the controller's fields directly.
 */
#include "src/modes/shooting/brawlshoot/PowerUpManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/SoundManagerShooter.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"

using Stillfire::GameManagerIdle;
using Stillfire::playerControllerStillfire;

void PowerUpManager::FixedUpdate() {
  if (taken_) return;
  GameManagerIdle* manager = GameManagerIdle::Instance();
  engine::GameObject* player = manager ? manager->playerGameObject.get() : nullptr;
  if (!player || !player->CompareTag("Player")) return;
  auto* pc = player->GetComponent<playerControllerStillfire>();
  if (!pc) return;
  engine::Vector3 apart = player->transform().position() - transform().position();
  // Height is ignored, so only the distance along the ground counts.
  apart.y = 0;
  if (apart.magnitude() <= kPickRadius) PickUp(*pc);
}

void PowerUpManager::PickUp(playerControllerStillfire& pc) {
  if (taken_) return;
  taken_ = true;
  if (auto* v = visuals.get()) v->SetActive(false);
  if (auto* p = Particle.get()) p->SetActive(true);
  StartCoroutine(RemoveLater());
  if (x2Shoot) {
    // Dividing the delay shortens the wait between shots: two pick-ups bring a delay of 1 down to
    // about 0.55.
    pc.shootDelayMax /= kFireRate;
    pc.powerUpPoper("Firerate++");
  }
  if (moveSpeedBoost) {
    pc.runSpeed *= kSpeed;
    pc.walkSpeed *= kSpeed;
    pc.speed *= kSpeed;
    pc.powerUpPoper("Speed++");
  }
  if (Health) {
    // Healing stops at the maximum: health 9 of 10 becomes 10, not 11.
    pc.health = std::min(pc.maxhealth, pc.health + kHealth);
    pc.healthBarUpdate();
    pc.powerUpPoper("Health++");
  }
  if (RangeBoost) {
    pc.reachRadius += kReachRadius;
    pc.rangeRingRadius += kRangeRing;
    pc.powerUpPoper("Shoot Range++");
  }
  if (Shield) {
    pc.Shield += kShield;
    if (auto* s = pc.ShieldObj.get()) s->SetActive(true);
    pc.powerUpPoper("Shield ON");
  }
  if (time_) {
    if (auto* ui = Stillfire::UIManagerIdle::instance()) ui->timeRemaining += kTime;
    pc.powerUpPoper("Time++");
  }
  if (auto* sound = Stillfire::SoundManagerShooter::Instance()) sound->PlaySFX(sound->powerUpSFX);
  pc.PlayPowerUpParticle();
}

engine::Routine PowerUpManager::RemoveLater() {
  // The wait leaves the burst a second to show before the object goes.
  co_await engine::WaitForSeconds(1);
  engine::GameObject::Destroy(gameObject());
}
