#pragma once

#include "engine/core/Random.h"
#include "src/modes/shooting/sniper/EnemyStates.h"
#include "src/modes/shooting/sniper/TargetReactions.h"

namespace Longsight {

// The rules of one Sniper target, free of the scene: its speeds, its health and death, and its
// reaction to the player's misses. A first miss makes it wary (it stops, faces the lookout and
// shows its alert icon for 2 s); a second one makes it hostile: 2 s later the HUD sounds the alert,
// it runs 3 units a second faster for 3 to 5 s, then stands and fires at the lookout every
// `shootWaitTime` seconds until it dies.
//
// Update advances the routines by the frame's scaled time. The routines outlive the target's
// walking: the scene keeps calling Update after the target behaviour is disabled at the end of an
// attempt, so a standing target keeps firing (harmless once the attempt is over).
class AnimalState {
 public:
  static constexpr float kStopDistance = 2.5f;
  static constexpr float kAlertTurnSeconds = 0.5f;
  static constexpr float kAlertSeconds = 2;  // the alert pause (its time 1, plus 1)
  static constexpr float kAttackDelay = 2;
  static constexpr float kChargeSpeedBonus = 3;
  static constexpr float kAttackTurnSeconds = 0.25f;
  static constexpr float kEnemyBulletSeconds = 1.1f;  // flight of a target's bullet to the lookout
  static constexpr float kEnemyBulletDamage = 1;
  // A wounded target charges the lookout: faster by these (whole numbers drawn, upper bound out),
  // and within the reach it strikes the player every frame.
  static constexpr int kChargeSpeedMin = 20, kChargeSpeedMax = 25;
  static constexpr int kChargeTurnMin = 250, kChargeTurnMax = 300;
  static constexpr float kChargeReach = 3.5f;
  static constexpr float kChargeStrike = 0.05f;

  // How a hit ended.
  enum class Hit {
    Ignored,  // the target was already dead
    Wounded,  // health is still above 0 (no target of the set-up starts with any)
    Died,     // this hit killed it
  };

  AnimalState(TargetReactions& reactions, engine::Random& random);

  // The target's first frame: speeds drawn (walking 4 to 6, turning 100 to 119), not alerted.
  void Start();
  void Update(float deltaTime);

  // The player missed; the level manager has set shootWaitTime first. A dead target takes no
  // notice.
  void PlayerMissed();
  // A hit. One that leaves health above 0 wounds the target, which then charges the lookout.
  Hit TakeDamage(float damageAmount);
  // The target's health before its first hit (none for the targets of the level set-up).
  void setHealth(float health) { health_ = health; }
  // A shot hit this target: it stops walking and turning.
  void StopMovement();

  // Walking goes on unless the target pauses on alert, stands to shoot or is dead.
  bool Walks() const { return !alert_ && !shoot_ && !isDied_; }

  EnemyStates animalState() const { return animalState_; }
  bool alert() const { return alert_; }
  bool shoot() const { return shoot_; }
  bool isDied() const { return isDied_; }
  // Wounded and running at the lookout.
  bool isAttacking() const { return isAttacking_ && !isDied_; }
  // A charging target this frame strikes the player when within the reach of the lookout.
  bool StrikesAt(float distanceToLookout) const {
    return isAttacking() && distanceToLookout <= kChargeReach;
  }
  float health() const { return health_; }
  float movementSpeed() const { return movementSpeed_; }
  float rotationSpeed() const { return rotationSpeed_; }
  float stopDistance() const { return stopDistance_; }
  float shootWaitTime() const { return shootWaitTime_; }
  void setShootWaitTime(float seconds) { shootWaitTime_ = seconds; }

  // The label's health bar: current over starting health; a target that starts with no health reads
  // full until it dies.
  static float HealthFill(float currentHealth, float startHealth);

 private:
  // The alert pause: waiting, then walking resumes on the frame after it ends.
  struct AlertRoutine {
    bool running = false;
    bool resumeNextFrame = false;
    float remaining = 0;
  };
  // The attack: the delay, the charge, then the shooting loop.
  struct AttackRoutine {
    enum class Phase { Idle, Delay, Charge, Aim, NextFrame };
    Phase phase = Phase::Idle;
    float remaining = 0;
    float wait = 0;  // shootWaitTime when the attack began
  };

  void BeginAlert();
  void BeginAttack();
  void UpdateAlert(float deltaTime);
  void UpdateAttack(float deltaTime);
  void EndPhase();

  TargetReactions& reactions_;
  engine::Random& random_;
  EnemyStates animalState_ = EnemyStates::UnAlerted;
  float health_ = 0;
  float movementSpeed_ = 0;
  float rotationSpeed_ = 0;
  float stopDistance_ = kStopDistance;
  float shootWaitTime_ = 0;
  bool alert_ = false;
  bool shoot_ = false;
  bool isDied_ = false;
  bool isAttacking_ = false;
  AlertRoutine alertRoutine_;
  AttackRoutine attack_;
};

}  // namespace Longsight
