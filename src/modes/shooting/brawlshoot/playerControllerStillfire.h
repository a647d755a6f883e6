#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class BotControllerStillfire;

namespace Stillfire {

// The player's creature: a drag walks it (up to 10 pixels) or runs it, screen up being the arena's
// forward; it fires on its own at the nearest enemy inside its reach; enemy bullets cost one health
// point each (a shield point first), and its death loses the match a second later.
class playerControllerStillfire : public engine::Behaviour {
 public:
  float speed = 6, walkSpeed = 3, runSpeed = 8, maxDragDistance = 10, rotationSmoothing = 0.25f;
  float reach = 6, shootDelay = 0, shootDelayMax = 0.25f;
  int maxhealth = 6, health = 6, Shield = 0;
  bool dead = false, move = false;
  engine::Vector3 targetDirection{};
  float arenaHalfWidth = 6.5f, arenaHalfDepth = 9.5f;
  std::function<engine::GameObject&()> bullet;
  engine::Handle<engine::Image> healthbar;
  engine::Handle<engine::GameObject> visual, PlayerDeadfx;

  // The nearest enemy in the list (the first listed on equal distances), or null.
  BotControllerStillfire* GetClosestEnemy(
      const std::vector<BotControllerStillfire*>& enemies) const;
  BotControllerStillfire* target() const;
  void takeDamage();

  void Update() override;
  void FixedUpdate() override;

 private:
  void HandlePlayerInput();
  void UpdateTargets();
  void AutoShoot();
  void Die();
  engine::Routine destroyPlayer();

  engine::Vector2 mouseStartPos_{};
  std::vector<engine::Handle<BotControllerStillfire>> enemies_;
  engine::Handle<BotControllerStillfire> target_;
};

}  // namespace Stillfire
