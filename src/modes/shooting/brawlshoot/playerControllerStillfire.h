#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BotControllerStillfire;

namespace Stillfire {

class FighterHealthBar;

// The player's creature: a drag walks it (up to 10 pixels) or runs it, screen up being the arena's
// forward; it fires on its own at the nearest enemy inside its reach; enemy bullets cost one health
// point each (a shield point first), and its death loses the match a second later.
class playerControllerStillfire : public engine::Behaviour {
 public:
  float speed = 6, walkSpeed = 3, runSpeed = 8, maxDragDistance = 10, rotationSmoothing = 0.25f;
  // The reach sphere's radius in the creature's own scale (kReachScale world units each).
  static constexpr float kReachScale = 75;
  static constexpr float kModelScale = 2.2f;
  float reachRadius = 0.08f, rangeRingRadius = 6;
  float shootDelay = 0, shootDelayMax = 0.25f;
  int maxhealth = 6, health = 6, Shield = 0;
  bool dead = false, move = false;
  engine::Vector3 targetDirection{};
  float arenaHalfWidth = 6.5f, arenaHalfDepth = 9.5f;
  std::function<engine::GameObject&()> bullet;
  // The pick-up pop-up under the screen canvas, showing `text`.
  std::function<engine::GameObject&(const std::string& text)> powerUpPop;
  engine::Handle<FighterHealthBar> healthbar;
  // The model stand (the player's creature goes under it), the drawn body, the shield bubble, the
  // reach ring, the pick-up glow and the death burst.
  engine::Handle<engine::GameObject> playerHolder, visual, ShieldObj, rangeParticle,
      PowerUpParticle, PlayerDeadfx;

  // The reach in world units.
  float reach() const { return reachRadius * kReachScale; }

  // The nearest enemy in the list (the first listed on equal distances), or null.
  BotControllerStillfire* GetClosestEnemy(
      const std::vector<BotControllerStillfire*>& enemies) const;
  BotControllerStillfire* target() const;
  void takeDamage();
  void healthBarUpdate();
  // A pop-up text over the screen for 1.5 s.
  void powerUpPoper(const std::string& text);
  void PlayPowerUpParticle();

  void Start() override;

  void Update() override;
  void FixedUpdate() override;

 private:
  void HandlePlayerInput();
  void UpdateTargets();
  void AutoShoot();
  void LoadPlayer();
  void Die();
  engine::Routine destroyPlayer();
  engine::Routine RemoveLater(engine::Handle<engine::GameObject> obj, float seconds);
  engine::Routine HideGlowLater();

  engine::Vector2 mouseStartPos_{};
  std::vector<engine::Handle<BotControllerStillfire>> enemies_;
  engine::Handle<BotControllerStillfire> target_;
};

}  // namespace Stillfire
