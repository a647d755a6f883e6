#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Beatlaw {

class CollsionDetector;
class KEnemy;

// What a hero meets just ahead of it: the camera's turn to the finale at the "Blue" marker, and
// the enemies: the first hero breathes fire at tanks and ice and beats a chopper of its level or
// lower (a stronger one draws a charge); the second hero charges at ice, at choppers and at a
// tank of its level or lower.
class EndDetector : public engine::Behaviour {
 public:
  static constexpr float kChargeZ = 9.37f;
  static constexpr float kChargeSeconds = 0.3f;

  engine::Handle<CollsionDetector> c;
  engine::Handle<engine::GameObject> Laser;
  float LaserTime = 0.6f;
  // The model holder; the model that charges is its active child.
  engine::Handle<engine::Transform> DinoModel;
  bool Charge = false;
  int charges = 0;
  int fireBursts = 0;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void MeetEnemy(KEnemy& enemy, engine::Collider& collider);
  void StartCharge();
  void LaserEnableDisableRoutine();
  void EnemyDestroyRoutine(engine::GameObject& enemy);
  // The chosen model under the holder (its first active child); null before the start.
  engine::Transform* ChosenModel() const;

 private:
  void BeatChopper(KEnemy& chopper, engine::Collider& collider);
  void TurnCamera();
};

}  // namespace Beatlaw
