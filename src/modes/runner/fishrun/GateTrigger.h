#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// A floor switch: the creature stepping on it lowers the bridge ahead or opens the gate ahead,
// and the barrier that would stop it goes away.
class GateTrigger : public engine::Behaviour {
 public:
  static constexpr float kSunkY = -0.315f;

  engine::Handle<engine::GameObject> Bridges;
  engine::Handle<engine::GameObject> Bridge_Collider;
  engine::Handle<engine::GameObject> gate1;
  engine::Handle<engine::GameObject> gate2;
  bool IsGate = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Quakestride
