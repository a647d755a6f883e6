#pragma once

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"

namespace app {

// Runs its image's fill amount from 0 to 1 over and over (a stand-in timer for the test scene).
class FillCycler : public engine::Behaviour {
 public:
  float period = 3.0f;

  void Update() override {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image || period <= 0) return;
    double t = engine::Process::Current().clock().time();
    image->setFillAmount(static_cast<float>(std::fmod(t, period) / period));
  }
};

}  // namespace app
