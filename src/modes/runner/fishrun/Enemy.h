#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// A sea enemy on the road: lunges at the creature when it comes near, and sinks belly up when it
// is eaten or shot.
class Enemy : public engine::Behaviour {
 public:
  // The object that lunges and sinks (the enemy's model).
  engine::Handle<engine::GameObject> _anim;
  float _moveTime = 2;

  void OnTriggerEnter(engine::Collider& other) override;
  void Death();
  bool dead() const { return dead_; }

 private:
  bool dead_ = false;
};

}  // namespace Quakestride
