#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/modes/runner/fishrun/RunnerEvent.h"

namespace Quakestride {

// A gun gate: arms the creature; the jetpack also throws it forward.
class GunGate : public engine::Behaviour {
 public:
  enum class eGunType { Bzooka = 0, MachineGun = 1, CrazyGun = 2, Jetpack = 3 };

  engine::Handle<engine::GameObject> DisablePart;
  eGunType gateType = eGunType::Jetpack;
  RunnerEvent OnGunGateCollsionEvent;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Quakestride
