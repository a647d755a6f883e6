#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "src/modes/shooting/shared/BlastTarget.h"
#include "src/modes/shooting/sniper/AnimalData.h"
#include "src/modes/shooting/sniper/AnimalState.h"
#include "src/modes/shooting/sniper/EnemyStates.h"
#include "src/modes/shooting/sniper/TargetReactions.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Longsight {

class AnimalCanvas;

// A creature of a Sniper mission, hunted or not: it wanders between the environment's waypoints,
// grows wary and then hostile with the player's misses (AnimalState), shoots back once hostile,
// and dies of one hit or of a mine's blast. The hunted kill that reaches the quota wins. A target
// given health above 0 survives a hit wounded and charges the lookout, biting the player within
// reach while the attempt lasts.
class Animal : public AnimalData, public TargetReactions, public BlastTarget {
 public:
  static constexpr float kDestroyAfterDeath = 10;
  static constexpr float kMineDamage = 10;

  AnimalType animalType = AnimalType::Big;
  engine::Vector3 destination;
  bool reachedDestination = false;
  engine::Handle<AnimalCanvas> animalCanvas;
  bool isMineEffect = false;
  bool isDestinitonSet = false;

  void Start() override;
  void Update() override;

  void TakeDamage(float damageAmount);
  void PlayerMissed();
  void StopMovement();
  void MineEffect();
  void SetDestination();
  // The label shown or hidden by the player's aim.
  void ShowLabel(bool shown);

  bool isDied() const { return state_ && state_->isDied(); }
  EnemyStates animalState() const {
    return state_ ? state_->animalState() : EnemyStates::UnAlerted;
  }
  const AnimalState* state() const { return state_.get(); }
  AnimalState* state() { return state_.get(); }
  void setShootWaitTime(float seconds);

  // BlastTarget: thrown away by the blast, then its damage.
  bool IsDown() const override { return isDied(); }
  void TakeBlast() override;

  // TargetReactions.
  void ShowMissed() override;
  void LookAtLookout(float seconds) override;
  void AlertSwitch(bool on) override;
  void ActiveAlert() override;
  void WarningText(bool shown) override;
  void ShootAtPlayer() override;

 private:
  void EnsureState();
  void Charge(float deltaTime);
  void Die();
  void CountKill();

  std::unique_ptr<AnimalState> state_;
  float pendingShootWait_ = 0;
};

}  // namespace Longsight
