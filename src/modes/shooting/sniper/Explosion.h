#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// A blast: one frame after it appears it throws and kills the creatures within its radius (their
// colliders tagged "Player") and pushes loose bodies away.
class Explosion : public engine::Behaviour {
 public:
  bool causeDamage = true;
  float damage = 10;
  float explosionRadius = 10;
  float explosionForce = 5;
  bool shooterAISupport = false;

  // The blast's look: a fireball that swells and fades, with the blast logic, under the parent.
  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void Update() override;

 private:
  void Explode();
  int framesLeft_ = -1;
};

}  // namespace Longsight
