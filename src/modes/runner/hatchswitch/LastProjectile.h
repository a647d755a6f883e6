#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Beatlaw {

// The final shot: it gathers at the scene's "FinalPos", swells a little and flies along its own x
// axis into the boss, where it bursts and starts the knock-back.
class LastProjectile : public engine::Behaviour {
 public:
  float Speed = 10.0f;
  float time = 0.5f;
  std::function<engine::GameObject&()> Explosion;
  bool Shoot = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool hit_ = false;
};

}  // namespace Beatlaw
