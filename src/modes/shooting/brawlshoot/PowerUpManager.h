#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Stillfire {
class playerControllerStillfire;
}  // namespace Stillfire

// A pick-up lying in the BrawlShoot arena. The player's creature touching it takes every kind its
// template sets, in a fixed order and each with its pop-up: faster fire, speed, health, reach,
// shield points and ten more seconds on the match timer. Kinds stack: a second pick-up of a kind
// adds again on top of the first. The pick-up is gone a second after it is taken.
class PowerUpManager : public engine::Behaviour {
 public:
  static constexpr float kFireRate = 1.35f;     // shootDelayMax is divided by it
  static constexpr float kSpeed = 1.4f;         // run, walk and current speed are multiplied by it
  static constexpr int kHealth = 2;             // up to the maximum health
  static constexpr float kReachRadius = 0.04f;  // on the reach sphere's own radius
  static constexpr float kRangeRing = 3;        // on the reach ring's radius
  static constexpr int kShield = 2;
  static constexpr float kTime = 10;
  static constexpr float kPickRadius = 1.2f;  // how near the creature must come to take it

  bool x2Shoot = false, moveSpeedBoost = false, RangeBoost = false, Shield = false, Health = false,
       time_ = false;
  engine::Handle<engine::GameObject> Particle, visuals;

  // True once the pick-up has been taken (it then only waits to be removed).
  bool taken() const { return taken_; }
  // Gives every kind the template sets to the player's creature, once.
  void PickUp(Stillfire::playerControllerStillfire& pc);

  void FixedUpdate() override;

 private:
  engine::Routine RemoveLater();
  bool taken_ = false;
};
