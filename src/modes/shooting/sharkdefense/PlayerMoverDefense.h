#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine

namespace wall_keep {

// A unit of either side: it walks straight ahead (turning to a target once it crosses a look
// line), trades a point of health with each enemy unit it meets, multiplies at a gate (player
// units) and costs the opposing tower a point when it reaches it.
class PlayerMoverDefense : public engine::Behaviour {
 public:
  static constexpr const char* kPlayerTag = "playerDino";
  static constexpr const char* kEnemyTag = "enemyDino";
  static constexpr float kGateSpread = 0.5f;

  bool enemy = false;
  float speed = 1.0f;
  int health = 1;
  engine::Handle<engine::SphereCollider> sphereC;
  engine::Handle<engine::GameObject> destroyParticle;
  // How a copy of this unit is made (its template).
  std::function<engine::GameObject&()> copyTemplate;

  // Moves the unit to world x over 0.5 s.
  void MovementX(float x);
  void temporaryColliderOff();
  engine::Routine tempOffCollider();
  // Where copy i of a unit at x goes after a gate: x - 0.5, x + 0.5, x - 1, x + 1, ...
  static float GateCopyX(float x, int i);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Die();
  void PassGate(engine::GameObject& gate);
  engine::Routine RemoveLater();

  bool lookActive_ = false;
  engine::Handle<engine::Transform> lookObject_;
  int levelNo_ = 0;
  bool dying_ = false;
};

}  // namespace wall_keep
