#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quakestride {

// A gun's shot: flies straight down the road for a moment and kills the first enemy it meets.
class Bullet : public engine::Behaviour {
 public:
  static constexpr float kLife = 0.3f;
  float _speed = 40;

  // A shot at `position`, in the scene (not under the gun, so it does not ride with the creature).
  static engine::GameObject& Spawn(const engine::Vector3& position);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Quakestride
