#pragma once

#include "src/modes/shooting/sniper/GameState.h"

namespace Longsight {

// The Sniper lookout's health: 10 in a fresh scene, 3 for every attempt after a failed one.
class PlayerHealth {
 public:
  static constexpr float kStartHealth = 10;
  static constexpr float kHealthAfterFailure = 3;
  static constexpr float kFailurePanelDelay = 3;  // from the fatal hit to the failure panel

  enum class Damage { Ignored, Hurt, Killed };

  // A hit; ignored once the attempt is over. The hit that takes health to 0 fails the attempt.
  Damage TakeDamage(float damageAmount, GameState& state);
  // The failure routine has opened the failure panel.
  void AfterFailure() { health_ = kHealthAfterFailure; }

  float health() const { return health_; }

 private:
  float health_ = kStartHealth;
};

}  // namespace Longsight
