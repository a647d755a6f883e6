#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// A police shooter zone: when the player's creature enters it, the police model turns to it and a
// missile is fired 0.5 s later; the zone reloads for 5 s.
class StartFiring : public engine::Behaviour {
 public:
  using MissileFactory = std::function<engine::GameObject&()>;

  MissileFactory missile;
  engine::Handle<engine::GameObject> Police;
  engine::Handle<engine::GameObject> BulletPoint;
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> RocketInstance;
  bool canShoot = false;
  int shots = 0;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine Fire();
  engine::Routine Reload();
};

}  // namespace Tidebrawl
