#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Reefgulp {

class PlayerControllerFA;

// The health of the player's shark: hearts up to `maxHealth`, one lost per accepted bite (a hit
// flash of 0.45 s lets no second bite through), and death at none left.
class Player : public engine::Behaviour {
 public:
  static constexpr float kFlashStep = 0.15f;

  int currentHealth = 0;
  int maxHealth = 4;
  int killCount = 0;
  bool isTakingDamage = false;

  void Start() override;
  // One point of damage, unless a hit flash is running.
  void TakeDamage();
  void DecreaseHealth(int damage);
  void IncreaseHealth(int health);
  // A heart picked up in the sea: it goes out at once and gives one point (up to `maxHealth`).
  void HealthPickUp(engine::GameObject& other);
  // One more heart while below the highest maximum.
  void UpdateHealth();
  // The last bot to bite, for the kill feed at the player's death.
  void SetKiller(std::string name) { killer_ = std::move(name); }

 private:
  engine::Routine HitFlash();
  void Redraw();
  PlayerControllerFA* controller() const;
  std::string killer_;
};

}  // namespace Reefgulp
