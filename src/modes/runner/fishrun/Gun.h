#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// One of the creature's guns: fires a shot when it is armed and then every `_delay` seconds,
// until the finale starts.
class Gun : public engine::Behaviour {
 public:
  float _delay = 0.25f;
  float timer = 0;
  bool canShoot = false;
  // Shots fired so far (the screen and tests read it).
  int shots = 0;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  void Shoot();
  void StopShooting() { canShoot = false; }

 private:
  int fightHandler_ = 0;
};

}  // namespace Quakestride
