#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quakestride {

// The level's boss, carried by the creature into the finale walls: it falls at the wall the tap
// meter allowed, the level's reward is multiplied by 4 and the completion panel follows. It falls
// once, however many walls it meets after that.
class QXBoss : public engine::Behaviour {
 public:
  static constexpr int kRewardFactor = 4;

  int count = 0;
  int countLimit = 12;
  int bossType = 0;

  void OnTriggerEnter(engine::Collider& other) override;
  void PlayHit();
  // The fall: the boss is let go, the creature stops, the reward is multiplied, the camera turns
  // and then closes on the creature before the completion panel shows.
  void ShootBossRoutine1();
  bool defeated() const { return defeated_; }

 private:
  void CamFocusOnPlayer();
  bool defeated_ = false;
};

}  // namespace Quakestride
