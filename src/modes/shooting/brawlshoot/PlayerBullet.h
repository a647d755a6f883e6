#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class BotControllerStillfire;

// The player's shot: it homes on its target enemy and hits it once; a bullet whose target is gone
// bursts where it is.
class PlayerBullet : public engine::Behaviour {
 public:
  static constexpr float kHitDistance = 0.6f;
  static constexpr float kLinger = 0.3f;

  float speed = 70;
  engine::Handle<BotControllerStillfire> target;

  void Update() override;

 private:
  void explode();
  bool exploded_ = false;
};
