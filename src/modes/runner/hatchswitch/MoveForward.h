#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Beatlaw {

class EndDetector;

// The hero's model while it charges: what it hits (a tank is beaten and its level taken, ice
// breaks, a chopper throws it back), and its way back to the hero.
class MoveForward : public engine::Behaviour {
 public:
  static constexpr float kBackSeconds = 0.2f;
  static constexpr float kBackAfter = 0.5f;

  engine::Handle<EndDetector> E;
  engine::Vector3 StartPos;
  int tanksBeaten = 0;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void BackToOld();
  void ColliderEnable(engine::Collider& collider);

 private:
  void BackLater();
  void SetOwnCollider(bool on);
};

}  // namespace Beatlaw
