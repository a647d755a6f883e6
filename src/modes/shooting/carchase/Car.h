#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class MeshView;
class Transform;
}  // namespace engine

namespace Roadrush {

class GameManager;

// Every car of the chase: the player's, steered by the manager, and the chasers, which steer
// toward the player's car and around obstacles. Cars drive forward on their own, lose health in
// contact with other cars (once per hurt delay, blinking meanwhile) and obstacles, and die at 0.
class Car : public engine::Behaviour {
 public:
  static constexpr float kHitShakeSeconds = 0.3f, kHitShakeStrength = 0.35f;
  static constexpr float kBlinkSteps = 10.0f;

  float health = 10, healthMax = 10;
  float hurtDelay = 2, hurtDelayCount = 0;
  engine::Color hurtFlashColor{1, 1, 1, 1};
  float speed = 10, rotateSpeed = 200, speedVariation = 2;
  int damage = 1;
  float driftAngle = 50, leanAngle = 10, rightAngle = 0;
  int frontWheels = 2;
  float chaseAngle = 0, chaseAngleMin = 0, chaseAngleMax = 30;
  bool avoidObstacles = true;
  float detectAngle = 2, detectDistance = 3;
  engine::Vector3 targetPosition{};
  // Effect templates, made at the place of a hit and of the car's death.
  std::function<engine::GameObject&()> hitEffect, deathEffect;
  engine::Handle<engine::Transform> visual, chassis;
  std::vector<engine::Handle<engine::Transform>> wheels;

  // The player's car, shared by all cars (empty before the chase starts and after its death).
  static Car* TargetPlayer();
  bool IsPlayer() const;
  bool dead() const { return dead_; }
  // True while the car shows its flash colour (the hurt blink, every 0.1 s).
  bool flashing() const { return flashing_; }

  void ChangeHealth(float changeValue);
  void Rotate(float rotateDirection);
  // +1 when the target direction lies to the right of forward, -1 to the left, 0 straight ahead.
  static int ChaseAngle(const engine::Vector3& forward, const engine::Vector3& targetDirection,
                        const engine::Vector3& up);
  void DetectGround();
  // Makes an effect template's object at a place (nothing without a template).
  static void MakeEffect(const std::function<engine::GameObject&()>& effect,
                         const engine::Vector3& at);

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Steer();
  void Blink();
  void FaceGround();
  void DelayedDie();
  engine::Routine DieLater(float delay);
  void Die();

  bool dead_ = false;
  bool flashing_ = false;
  engine::Color baseColor_ = engine::Color::white();
};

}  // namespace Roadrush
