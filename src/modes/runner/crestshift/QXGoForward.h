#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quakestride {

class QXCollsion;

// Carries the creature straight ahead (or up a wall while climbing) at the speed its form and the
// road give, while the run is on.
class QXGoForward : public engine::Behaviour {
 public:
  static constexpr float kWarningSpeed = 0.05f;

  float _defaultspeed = 8;
  float _fishSpeed = 9;
  float _flySpeed = 10;
  float _boostSpeed = 13;
  float _attackSpeed = 6;
  float _eolBoostSpeed = 12;
  bool GoUp = false;
  engine::Handle<QXCollsion> _col;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SpeedZero() { _defaultspeed = 0; }
  void DecreseSpeed() { _defaultspeed = kWarningSpeed; }
  void DefaultSpeed() { _defaultspeed = 1; }
  void FlySpeed() { _defaultspeed = _flySpeed; }
  void BoostSpeed() { _defaultspeed = _boostSpeed; }
  void FishSpeed() { _defaultspeed = _fishSpeed; }
  void AttackSpeed() { _defaultspeed = _attackSpeed; }
  void EolSpeed() { _defaultspeed = _eolBoostSpeed; }

 private:
  int warningListener_ = 0;
  int fishListener_ = 0;
  int flyListener_ = 0;
  int boostListener_ = 0;
  int eolListener_ = 0;
};

}  // namespace Quakestride
