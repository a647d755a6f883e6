/*
 * Runs an enemy's shot timer and the level check on contact, while MoveForward ends the shooting
 * of a beaten tank from outside through CanShoot.
 */
#include "src/modes/runner/hatchswitch/KEnemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/hatchswitch/CollsionDetector.h"

namespace Beatlaw {

void KEnemy::Start() {
  CanShoot = true;
  timer = DealyShootTime;
  if (HasLevel() && LevelText) LevelText->setText(std::to_string(PlayerLevel));
}

// The timer restarts from the full delay after a shot, so with the default of 5 the first shot
// comes about five seconds after Start.
void KEnemy::Update() {
  if (EnemyType != eEnemyType::Tank || !CanShoot) return;
  timer -= engine::Process::Current().clock().deltaTime();
  if (timer > 0) return;
  if (Anim) Anim->SetTrigger("atk");
  timer = DealyShootTime;
  Shoot();
}

void KEnemy::Shoot() {
  ++shots;
  if (m_Audio) m_Audio->Play();
  if (!Projectile || !SpwanPoint) return;
  engine::GameObject& shot = Projectile();
  shot.transform().setPosition(SpwanPoint->position());
  shot.transform().setRotation(transform().rotation());
  if (auto* body = shot.GetComponent<engine::Rigidbody>())
    body->AddForce(SpwanPoint->forward() * kShotForce);
}

// A hero whose count equals the level passes: at level 3 a count of 2 dies and 3 does not.
void KEnemy::OnTriggerEnter(engine::Collider& other) {
  if (!HasLevel() || !other.gameObject().CompareTag("Player")) return;
  auto* hero = other.gameObject().GetComponent<CollsionDetector>();
  if (hero && hero->CollectableCount < PlayerLevel) hero->Die();
}

}  // namespace Beatlaw
