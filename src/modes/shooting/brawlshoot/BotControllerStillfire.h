#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// An enemy creature of the BrawlShoot arena: it roams between the waypoints, stops and fires at
// the player while the player is inside its reach, and dies after 6 hits (10 points to the
// player's score).
class BotControllerStillfire : public engine::Behaviour {
 public:
  int maxhealth = 6, health = 6;
  bool dead = false;
  float speed = 2.5f, reach = 4, shootDelay = 0, shootDelayMax = 1.6f;
  float stopDistance = 2.5f, moveTimer = 4, stopTimer = 2, turnSpeed = 100;
  engine::Vector3 destination{};
  std::function<engine::GameObject&()> bullet;
  engine::Handle<engine::Image> healthbar;
  engine::Handle<engine::GameObject> visual, botDeadfx;

  void damage();

  void Start() override;
  void FixedUpdate() override;

 private:
  void PickDestination();
  void HandleBotMovement(float dt);
  void AutoShoot(float dt);
  void Die();
  engine::Routine destroyBot();
};
