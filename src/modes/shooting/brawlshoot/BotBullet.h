#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// An enemy's shot: it flies to where the player stood when it was fired and bursts within 1.2 of
// that place, hitting the player only if the player is still there while the match runs.
class BotBullet : public engine::Behaviour {
 public:
  static constexpr float kArriveDistance = 1.2f;
  static constexpr float kHitDistance = 0.8f;

  float speed = 70;
  engine::Vector3 setPosition{};

  void Update() override;

 private:
  void explode();
  bool exploded_ = false;
};
