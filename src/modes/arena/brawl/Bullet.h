#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tidebrawl {

// The police zone's homing missile (its root is tagged "Missile"): it follows the player's
// creature at 7.5 units/s and blasts after 2 s.
class Bullet : public engine::Behaviour {
 public:
  float moveSpeed = 7.5f;
  engine::Handle<engine::GameObject> BlastFX;
  engine::Handle<engine::GameObject> target;

  void Start() override;
  void Update() override;

 private:
  engine::Routine SelfDestroyMissile();
};

}  // namespace Tidebrawl
