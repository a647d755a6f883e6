#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/modes/runner/fishrun/RunnerEvent.h"

namespace Quakestride {

// A gate of the road: a plus gate (Good) grows the creature, a minus gate (Bad) shrinks it.
class Gate : public engine::Behaviour {
 public:
  enum class GateType { Good = 0, Bad = 1, Gun = 2 };

  engine::Handle<engine::GameObject> DisablePart;
  GateType gateType = GateType::Good;
  RunnerEvent OnGunGateCollsionEvent;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Quakestride
