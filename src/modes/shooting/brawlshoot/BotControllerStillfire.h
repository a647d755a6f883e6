#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Stillfire {
class FighterHealthBar;
}  // namespace Stillfire

// An enemy creature of the BrawlShoot arena: it roams between the waypoints, stops and fires at
// the player while the player is inside its reach, and dies after 6 hits (a boss after 15), which
// brings 10 points to the player's score. A regular enemy leaves a boss match at once, and a boss
// a normal match.
class BotControllerStillfire : public engine::Behaviour {
 public:
  static constexpr int kHealth = 6, kBossHealth = 15;
  static constexpr float kModelScale = 2.2f;
  static constexpr float kBodyRadius = 0.9f;  // how near a wall or another enemy bumps it

  bool isBoss = false;
  int maxhealth = 4, health = 4;
  bool dead = false;
  float speed = 2.5f, reach = 4, shootDelay = 0, shootDelayMax = 1.6f;
  float stopDistance = 2.5f, moveTimer = 4, stopTimer = 2, turnSpeed = 100, healthBarTimer = 1;
  float arenaHalfWidth = 6.5f, arenaHalfDepth = 9.5f;
  engine::Vector3 destination{};
  std::vector<engine::Vector3> waypoints;
  std::function<engine::GameObject&()> bullet;
  engine::Handle<Stillfire::FighterHealthBar> healthbar;
  // The model stand (the drawn creature goes under it) and the drawn body.
  engine::Handle<engine::GameObject> playerHolder, visual, botDeadfx;

  // Whether this enemy plays in a boss match (only bosses) or a normal one (no bosses).
  bool PlaysIn(bool bossMatch) const { return isBoss == bossMatch; }
  void damage();
  // The enemy bumped into a wall or another enemy at `other`: it heads away from it for a while.
  void wallDestChange(const engine::Vector3& other);

  void Start() override;
  void FixedUpdate() override;

 private:
  void init();
  void initBoss();
  void loadBot();
  void SetDestination();
  void HandleBotMovement(float dt);
  void CheckBumps();
  void AutoShoot(float dt);
  void ShowHealthBar(bool shown);
  void Die();
  engine::Routine destroyBot();
  bool bumping_ = false;
};
