/*
 * Keeps the player's health count and sends each change to the health bar through Redraw. Bites
 * enter through TakeDamage, which plays the hit effects and refuses further bites until HitFlash
 * ends, while DecreaseHealth decides on death. Pickups and evolution add health.
 */
#include "src/modes/arena/breach/Player.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/arena/breach/Burst.h"
#include "src/modes/arena/breach/CameraShake.h"
#include "src/modes/arena/breach/GameConstants.h"
#include "src/modes/arena/breach/MaterialFlash.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/Shark.h"
#include "src/modes/arena/breach/SoundManagerFA.h"
#include "src/modes/arena/breach/screens/PlayerUI.h"

namespace Reefgulp {

namespace {
const engine::Color kGreen = engine::Color::FromRGBA8(80, 230, 90, 255);
}  // namespace

PlayerControllerFA* Player::controller() const {
  return gameObject().GetComponent<PlayerControllerFA>();
}

void Player::Start() {
  currentHealth = maxHealth;
  Redraw();
}

void Player::TakeDamage() {
  if (isTakingDamage) return;
  isTakingDamage = true;
  if (auto* c = controller())
    if (auto* ui = c->ui()) ui->DamageUI();
  DecreaseHealth(1);
  if (auto* c = controller()) c->Shake(3, 4, 0, 1);
  SoundManagerFA::PlayRandomAttack();
  if (auto* c = controller())
    if (auto* form = c->currentSahrk.get())
      MaterialFlash::Start(*this, form->gameObject().handle<engine::GameObject>(), kFlashStep);
  StartCoroutine(HitFlash());
}

engine::Routine Player::HitFlash() {
  // Matches the three waits of MaterialFlash, 3 * 0.15 = 0.45 s, so the two need to change
  // together.
  co_await engine::WaitForSeconds(3 * kFlashStep);
  isTakingDamage = false;
}

void Player::DecreaseHealth(int damage) {
  currentHealth -= damage;
  PlayerControllerFA* c = controller();
  // Die sets isDead, so the death and its kill feed line happen once even if more damage takes the
  // count below zero.
  if (currentHealth <= 0 && c && !c->isDead) {
    c->Die();
    if (auto* shake = c->cameraShake.get()) shake->setEnabled(false);
    if (auto* ui = c->ui()) {
      ui->UpdateKillFeed(killer_, "You");
      ui->HideProgress();
    }
  }
  Redraw();
}

void Player::IncreaseHealth(int health) {
  currentHealth = std::min(maxHealth, currentHealth + health);
  Redraw();
}

void Player::HealthPickUp(engine::GameObject& other) {
  // The pickup is switched off before it gives anything, so a second trigger event for the same
  // object stops at this check.
  if (!other.activeSelf()) return;
  for (auto* collider : other.GetComponents<engine::Collider>()) collider->setEnabled(false);
  other.SetActive(false);
  PlayerControllerFA* c = controller();
  if (c) c->Attack();
  IncreaseHealth(1);
  if (c) c->Shake(2, 2, 0, 0.25f);
  SoundManagerFA::Play(&SoundManagerFA::healthPickUpSFX);
  Burst::Spawn(other.transform().position(), Burst::kHeal);
  if (c)
    if (auto* ui = c->ui()) ui->PopScoreText(other.transform().position(), "Health +1", kGreen);
}

void Player::UpdateHealth() {
  // Raises the maximum alone. Evolve then calls IncreaseHealth(1), so 4 of 4 becomes 5 of 5; in
  // the other order the point would be capped at 4.
  if (maxHealth < GameConstants::maxHelath) ++maxHealth;
  Redraw();
}

void Player::Redraw() {
  if (auto* c = controller())
    if (auto* ui = c->ui()) ui->UpdateHealthBar(std::max(0, currentHealth), maxHealth);
}

}  // namespace Reefgulp
