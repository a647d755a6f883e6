/*
 * Carries one vehicle from the start of the race to its wreck. The gun calls TakeDamage on the
 * enemy, while the enemy's DealDamage calls CrumbleRandomParts on the player's vehicle; both take
 * one health point. At zero they claim the outcome from GameManager and call Die, which plays the
 * wreck animation and later calls Dead to end the chase. From the fatal hit on, isDying turns
 * further damage away.
 */
#include "src/modes/shooting/submarine/Player.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SplineFollower.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/TagManager.h"
#include "src/modes/shooting/submarine/CameraController.h"
#include "src/modes/shooting/submarine/GameCanvas.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/SoundManager.h"
#include "src/modes/shooting/submarine/UIManager.h"

namespace Dunetrail {

namespace {
SoundManager* Sounds() {
  return SoundManager::SharedManager();
}
void Show(const engine::Handle<engine::GameObject>& fx, bool on) {
  if (auto* obj = fx.get()) obj->SetActive(on);
}
}  // namespace

GameManager* Player::Manager() const {
  return GameManager::Instance();
}

// A vehicle without a follower, or one not following yet, counts as standing still when
// PlayerCollider compares speeds.
float Player::currentFollowSpeed() const {
  const auto* follower = splineFollower.get();
  return follower && follower->follow ? follower->followSpeed : 0.0f;
}

void Player::Awake() {
  // The first child is taken as the model. Bobbing, shakes and the death roll move it and not this
  // object's own transform.
  if (transform().childCount() > 0)
    visualRoot_ = transform().GetChild(0)->handle<engine::Transform>();
  // Copied once, so a later change to followSpeed does not alter the speed set when the race
  // starts.
  speed_ = followSpeed;
}

void Player::Start() {
  if (isHuman()) {
    health = TagManager::GetSubmarinePlayerHealth();
    if (health < 1) {
      spdlog::warn("[submarine] remote player health {} is not a health; 3 is used", health);
      health = 3;
    }
  }
  // Kept at 1 or more because ShowHealth divides by it.
  totalHealth_ = health > 0 ? health : 1;
  if (engine::Transform* model = visualRoot()) {
    // One bob of 0.5 s: up to 0.05, down to -0.05 and back to 0.
    auto bob = engine::DOTween::Sequence();
    bob.Append(engine::DOLocalMoveY(*model, 0.05f, 0.2f))
        .Append(engine::DOLocalMoveY(*model, -0.05f, 0.2f))
        .Append(engine::DOLocalMoveY(*model, 0.0f, 0.1f))
        .SetTarget(*model);
  }
  if (auto* hum = playerAudio.get()) hum->Play();
  if (GameManager* manager = Manager()) manager->Vibrate(50);
}

void Player::StopAudio() {
  if (auto* hum = playerAudio.get()) hum->Stop();
  if (auto* siren = sirenSource.get()) siren->Stop();
}

void Player::Update() {
  GameManager* manager = Manager();
  // The start is polled: the first frame that finds the chase started does the work below, and
  // isRaceStarted_ keeps later frames out.
  if (!manager || !manager->isGameStarted || manager->isGameOver || isRaceStarted_) return;
  isRaceStarted_ = true;
  if (auto* hum = playerAudio.get()) hum->Play();
  if (auto* siren = sirenSource.get()) siren->Play();
  if (isHuman())
    if (CameraController* camera = cameraController.get())
      camera->ToggleCamera(CameraDirection::BACK_TO_RIGHT);
  if (auto* follower = splineFollower.get()) {
    follower->follow = true;
    follower->followSpeed = speed_;
  }
}

void Player::ShowHealth() {
  UIManager* ui = UIManager::Instance();
  GameCanvas* canvas = ui ? ui->gameCanvas.get() : nullptr;
  if (!canvas) return;
  // The casts keep the division fractional: 1 point left of 3 shows about 0.33 instead of 0. A
  // negative health shows an empty bar.
  const float fraction = static_cast<float>(std::max(health, 0)) / static_cast<float>(totalHealth_);
  if (isHuman())
    canvas->UpdatePlayerHealthUI(fraction);
  else
    canvas->UpdateEnemyHealthUI(fraction);
}

void Player::ShakeModel() {
  engine::Transform* model = visualRoot();
  if (!model) return;
  // Takes 0.5 s: a position shake of 0.2 s, then a weaker one of 0.1 s joined by a rotation shake
  // of 0.2 s, then a last rotation shake of 0.1 s.
  auto shake = engine::DOTween::Sequence();
  shake.Append(engine::DOShakePosition(*model, 0.2f, 0.25f, 2, 90))
      .Append(engine::DOShakePosition(*model, 0.1f, 0.1f, 1, 45))
      .Join(engine::DOShakeRotation(*model, 0.2f, 15, 3, 90))
      .Append(engine::DOShakeRotation(*model, 0.1f, 7, 1, 45))
      .SetTarget(*model);
}

void Player::TakeDamage(engine::Transform* bodyPart) {
  if (isDying()) return;
  --health;
  ShowHealth();
  ShakeModel();
  if (CameraController* camera = CameraController::Main())
    camera->ShakeOnce(2.5f, 2.5f, 0.1f, 0.2f);
  if (GameManager* manager = Manager()) manager->Vibrate(500);
  if (SoundManager* sounds = Sounds()) sounds->PlayHitSFX();
  Show(hitFX, true);
  if (bodyPart) {
    auto part = engine::DOTween::Sequence();
    // The part shakes and rises by 0.5 for 0.25 s, slides to z -10 for 0.5 s and is then hidden.
    // The callback holds a handle, not a pointer, because the part may be destroyed before the
    // tween ends.
    part.Append(engine::DOShakeRotation(*bodyPart, 0.25f, 60, 3, 90))
        .Join(engine::DOLocalMoveY(*bodyPart, bodyPart->localPosition().y + 0.5f, 0.25f)
                  .SetEase(engine::Ease::InOutElastic))
        .Append(engine::DOLocalMoveZ(*bodyPart, -10, 0.5f))
        .OnComplete([h = bodyPart->handle<engine::Transform>()] {
          if (auto* t = h.get()) t->gameObject().SetActive(false);
        })
        .SetTarget(*bodyPart);
  }
  if (health > 0) return;
  // Shooter calls TakeDamage on the manager's bot, so a fatal hit here is a win. Claiming it now
  // holds the result through the animation, before Dead reports it.
  if (GameManager* manager = Manager()) manager->ClaimOutcome(ResultType::SUCCEED);
  Die();
}

// The effects belong to the impact and play even without a target that can be hurt; the damage
// goes to the manager's player, not to this vehicle.
void Player::DealDamage() {
  GameManager* manager = Manager();
  Player* target = manager ? manager->player.get() : nullptr;
  if (auto* collider = modelCollider.get()) collider->SetActive(false);
  if (SoundManager* sounds = Sounds()) sounds->PlaySFX(sounds->GetRandomHitSFX());
  Show(hitFX, true);
  if (manager) manager->Vibrate(300);
  if (CameraController* camera = CameraController::Main()) camera->ShakeOnce(4, 5, 0.25f, 0.25f);
  // A vehicle already dead (or dying) is not rammed.
  if (!target || target->isDying()) return;
  target->CrumbleRandomParts();
  if (engine::Transform* model = target->visualRoot()) {
    engine::DOShakePosition(*model, 0.15f, 0.25f, 3, 90)
        .SetTarget(*model)
        .OnComplete([h = model->handle<engine::Transform>()] {
          if (auto* t = h.get()) t->setLocalPosition({});
        });
  }
  Show(target->smokePuffFX, true);
}

void Player::CrumbleRandomParts() {
  if (isDying()) return;
  --health;
  ShowHealth();
  if (SoundManager* sounds = Sounds()) sounds->PlayHitSFX();
  if (GameManager* manager = Manager()) manager->Vibrate(500);
  if (health > 0) return;
  // The claim follows the vehicle that was hit: losing the player's own is a failure, losing the
  // bot a success. Dead later reports the same result, so GameOver accepts it.
  if (GameManager* manager = Manager())
    manager->ClaimOutcome(isHuman() ? ResultType::FAILED : ResultType::SUCCEED);
  if (isHuman()) {
    if (GameManager* manager = Manager()) manager->Vibrate(800);
  }
  Die();
}

void Player::Die() {
  if (dying_) return;
  dying_ = true;
  if (SoundManager* sounds = Sounds()) sounds->PlayExplosionSFX();
  Show(explosionFx, true);
  if (CameraController* camera = CameraController::Main()) camera->ShakeOnce(7, 5, 0.4f, 0.6f);
  engine::Transform* model = visualRoot();
  // Runs once the wreck animation is over, or at once without a model. It captures a handle
  // because the vehicle may be gone by then, and the delayed call checks it again for the same
  // reason.
  auto finish = [self = handle<Player>()] {
    Player* p = self.get();
    if (!p) return;
    if (engine::Transform* m = p->visualRoot()) m->gameObject().SetActive(false);
    if (auto* follower = p->splineFollower.get()) follower->Stop();
    p->StopAudio();
    GameManager* manager = p->Manager();
    Player* human = manager ? manager->player.get() : nullptr;
    // The camera belongs to the player's vehicle, so it is turned back through that one even when
    // the enemy is the wreck.
    if (human)
      if (CameraController* camera = human->cameraController.get())
        camera->ToggleCamera(CameraDirection::RIGHT_TO_BACK);
    // The final false keeps the delay on scaled time, so a paused chase does not end behind the
    // pause.
    engine::DOTween::DelayedCall(
        1.5f,
        [self] {
          if (Player* v = self.get()) v->Dead();
        },
        false)
        .SetTarget(p->gameObject());
  };
  // With no model there is nothing to animate, but the chase must still end, so the closing steps
  // run directly.
  if (!model) {
    finish();
    return;
  }
  // Whatever the model was doing (a swerve, a ram) stops: the wreck only rises, rolls and slides.
  engine::DOKill(*model);
  // The rise and roll take 0.25 s and the slide 0.5 s, so finish runs at 0.75 s and Dead about
  // 2.25 s after the fatal hit.
  auto death = engine::DOTween::Sequence();
  death.Append(engine::DOLocalMoveY(*model, 2.5f, 0.25f))
      .Join(engine::DOLocalRotate(*model, {0, 0, -110}, 0.25f))
      .Append(engine::DOLocalMoveX(*model, -10, 0.5f))
      .AppendCallback(finish)
      .SetTarget(*model);
}

// PlayerCollider also calls this directly at the finish, without Die, so the follower and the
// audio are stopped here too. The isDead check lets the first of several calls end the chase.
void Player::Dead() {
  if (isDead) return;
  isDead = true;
  if (auto* follower = splineFollower.get()) follower->Stop();
  StopAudio();
  StopAllCoroutines();
  if (GameManager* manager = Manager())
    manager->GameOver(isHuman() ? ResultType::FAILED : ResultType::SUCCEED);
}

}  // namespace Dunetrail
