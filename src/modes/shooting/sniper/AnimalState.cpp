/*
 * Holds a target's rules apart from the scene, reaching outward only through TargetReactions.
 * Misses lead from unalerted to alerted to attacking, where alert and attack are timed routines
 * advanced by Update. Damage takes a separate path: a wound starts a charge, and death stops
 * movement.
 */
#include "src/modes/shooting/sniper/AnimalState.h"

namespace Longsight {

AnimalState::AnimalState(TargetReactions& reactions, engine::Random& random)
    : reactions_(reactions), random_(random) {}

void AnimalState::Start() {
  animalState_ = EnemyStates::UnAlerted;
  movementSpeed_ = static_cast<float>(random_.Range(4, 7));
  rotationSpeed_ = static_cast<float>(random_.Range(100, 120));
  stopDistance_ = kStopDistance;
}

void AnimalState::PlayerMissed() {
  if (isDied_) return;
  reactions_.ShowMissed();
  switch (animalState_) {
    case EnemyStates::UnAlerted:
      animalState_ = EnemyStates::Alerted;
      BeginAlert();
      break;
    case EnemyStates::Alerted:
      animalState_ = EnemyStates::Attacking;
      BeginAttack();
      break;
    // The attack repeats by itself, so further misses only show the miss.
    case EnemyStates::Attacking:
      break;
  }
}

AnimalState::Hit AnimalState::TakeDamage(float damageAmount) {
  if (isDied_) return Hit::Ignored;
  health_ -= damageAmount;
  if (health_ > 0) {
    // Every wound drives it on harder.
    isAttacking_ = true;
    movementSpeed_ += static_cast<float>(random_.Range(kChargeSpeedMin, kChargeSpeedMax));
    rotationSpeed_ += static_cast<float>(random_.Range(kChargeTurnMin, kChargeTurnMax));
    return Hit::Wounded;
  }
  // A running attack isn't cancelled here; it notices the death at its next step that ends a phase
  // or follows a shot.
  isDied_ = true;
  movementSpeed_ = 0;
  rotationSpeed_ = 0;
  return Hit::Died;
}

void AnimalState::StopMovement() {
  movementSpeed_ = 0;
  rotationSpeed_ = 0;
}

float AnimalState::HealthFill(float currentHealth, float startHealth) {
  // Without starting health there is nothing to divide by: 0 of 0 counts as full, and -10 of 0 as
  // empty.
  if (startHealth <= 0) return currentHealth < startHealth ? 0.0f : 1.0f;
  float fill = currentHealth / startHealth;
  return fill < 0 ? 0 : (fill > 1 ? 1 : fill);
}

void AnimalState::Update(float deltaTime) {
  UpdateAlert(deltaTime);
  UpdateAttack(deltaTime);
}

void AnimalState::BeginAlert() {
  alert_ = true;
  reactions_.LookAtLookout(kAlertTurnSeconds);
  reactions_.AlertSwitch(true);
  alertRoutine_ = {true, false, kAlertSeconds};
}

void AnimalState::UpdateAlert(float deltaTime) {
  if (!alertRoutine_.running) return;
  // The icon goes off in the update where the time runs out, and alert_ falls one update later.
  if (alertRoutine_.resumeNextFrame) {
    alert_ = false;
    alertRoutine_.running = false;
    return;
  }
  alertRoutine_.remaining -= deltaTime;
  if (alertRoutine_.remaining > 0) return;
  reactions_.AlertSwitch(false);
  alertRoutine_.resumeNextFrame = true;
}

void AnimalState::BeginAttack() {
  attack_.phase = AttackRoutine::Phase::Delay;
  attack_.remaining = kAttackDelay;
  // The wait is copied as the attack begins, and each aim of that attack uses the copy.
  attack_.wait = shootWaitTime_;
}

void AnimalState::UpdateAttack(float deltaTime) {
  using Phase = AttackRoutine::Phase;
  if (attack_.phase == Phase::Idle) return;
  // After a shot one update passes before the next aim starts, so firing repeats until the target
  // dies.
  if (attack_.phase == Phase::NextFrame) {
    if (isDied_) {
      attack_.phase = Phase::Idle;
      return;
    }
    attack_.phase = Phase::Aim;
    attack_.remaining = attack_.wait;
    return;
  }
  // One update ends at most one phase and drops the surplus: with 0.1 s left, a step of 0.5 s
  // still starts the next phase at full length.
  attack_.remaining -= deltaTime;
  if (attack_.remaining > 0) return;
  EndPhase();
}

void AnimalState::EndPhase() {
  using Phase = AttackRoutine::Phase;
  // A dead target's attack ends at its next step: it neither charges, turns nor fires any more.
  if (isDied_) {
    attack_.phase = Phase::Idle;
    return;
  }
  switch (attack_.phase) {
    case Phase::Delay: {
      reactions_.ActiveAlert();
      // The warned run lasts 3 to 5 s; a draw of 6 gives 4.
      float charge = random_.Range(5.0f, 7.0f) - 2;
      movementSpeed_ += kChargeSpeedBonus;
      reactions_.WarningText(true);
      attack_.phase = Phase::Charge;
      attack_.remaining = charge;
      break;
    }
    case Phase::Charge:
      reactions_.WarningText(false);
      // The target stops here and shoots from where it stands.
      movementSpeed_ = 0;
      shoot_ = true;
      reactions_.LookAtLookout(kAttackTurnSeconds);
      attack_.phase = Phase::Aim;
      attack_.remaining = attack_.wait;
      break;
    case Phase::Aim:
      reactions_.ShootAtPlayer();
      attack_.phase = Phase::NextFrame;
      break;
    case Phase::Idle:
    case Phase::NextFrame:
      break;
  }
}

}  // namespace Longsight
