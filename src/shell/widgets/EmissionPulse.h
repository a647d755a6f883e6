#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

// A pulsing emission: the material's emission is switched on and its "_EmissionColor" steps from
// the low step up to the high one and back down, one step every lightDelay s, for ever; each step
// i sets i x the glow colour. The glows of the scenes derive from it with their own steps.
class EmissionPulse : public engine::Behaviour {
 public:
  float lightDelay = 0;

  void Start() override;

 protected:
  EmissionPulse(int low, int high, engine::Color glow) : low_(low), high_(high), glow_(glow) {}

 private:
  engine::Routine Pulse();
  void SetIntensity(int i);

  int low_;
  int high_;
  engine::Color glow_;
};
