#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Roadrush {

// A thing on the road: a car inside its trigger loses `damage` at every physics step of contact.
class Obstacle : public engine::Behaviour {
 public:
  float damage = 1;
  bool removeOnHit = false;
  float randomRotation = 360;
  std::function<engine::GameObject&()> hitEffect;

  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace Roadrush
