#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quakestride {

// A road enemy: it lunges at the creature that comes near and is eaten on contact, thrown ahead.
class QXEnemy : public engine::Behaviour {
 public:
  float _moveTime = 2;
  engine::Handle<engine::GameObject> model;

  void OnTriggerEnter(engine::Collider& other) override;
  void Death();
  bool dead() const { return dead_; }

 private:
  bool dead_ = false;
  bool lunged_ = false;
};

}  // namespace Quakestride
