#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// A blast: one frame after it appears it throws and kills the creatures within its radius (their
// colliders tagged "Player") and pushes loose bodies away. With shooterAISupport it also sends its
// "Damage" message (damage over distance) to every DamageReceiver on or above each collider it
// reaches.
class Explosion : public engine::Behaviour {
 public:
  static constexpr float kDefaultRadius = 10;

  bool causeDamage = true;
  float damage = 10;
  float explosionRadius = kDefaultRadius;
  float explosionForce = 5;
  bool shooterAISupport = false;

  // The blast's look: a fireball that swells and fades, with the blast logic, under the parent.
  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void Update() override;

 private:
  void Explode();
  void SendDamage(engine::GameObject& reached, const engine::Vector3& centre);
  int framesLeft_ = -1;
};

}  // namespace Longsight
