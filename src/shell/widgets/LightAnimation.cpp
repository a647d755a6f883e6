/*
 * Steps an emission multiplier between two bounds in an endless coroutine and writes the scaled
 * glow to the object's material block.
 */
#include "src/shell/widgets/LightAnimation.h"

#include "engine/core/GameObject.h"
#include "src/shell/widgets/MaterialBlock.h"

void LightAnimation::Start() {
  MaterialBlock::On(gameObject()).emission = true;
  StartCoroutine(Pulse());
}

engine::Routine LightAnimation::Pulse() {
  for (;;) {
    // One cycle runs -5 up to 1, then 2 down to -4, so neither end is set twice in a row.
    for (int i = kLow; i < kHigh; ++i) {
      SetIntensity(i);
      co_await engine::WaitForSeconds(lightDelay);
    }
    for (int i = kHigh; i > kLow; --i) {
      SetIntensity(i);
      co_await engine::WaitForSeconds(lightDelay);
    }
  }
}

void LightAnimation::SetIntensity(int i) {
  const auto f = static_cast<float>(i);
  MaterialBlock::On(gameObject()).colors["_EmissionColor"] =
      engine::Color{kGlow.r * f, kGlow.g * f, kGlow.b * f, kGlow.a * f};
}
