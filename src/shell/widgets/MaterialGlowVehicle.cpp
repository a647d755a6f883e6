/*
 * Flashes or ramps the emission of a list of lights from one coroutine, scaling a base colour read
 * once from the first light. The mode flags are read again at each cycle's start, so a switch
 * waits for the current cycle to end; with both set, fast wins.
 */
#include "src/shell/widgets/MaterialGlowVehicle.h"

#include "src/shell/widgets/MaterialBlock.h"

void MaterialGlowVehicle::Start() {
  if (lightObject.empty() || !lightObject.front()) return;
  // The colour must be in the block before this runs, since a missing one reads as zeros and
  // leaves nothing to scale.
  base_ = MaterialBlock::On(*lightObject.front()).GetColor("_EmissionColor");
  base_.a = 0;
  StartCoroutine(Glow());
}

engine::Routine MaterialGlowVehicle::Glow() {
  for (;;) {
    if (fastGlow) {
      SetAll(kPeak);
      co_await engine::WaitForSeconds(lightDelayFastGlow);
      SetAll(0);
      co_await engine::WaitForSeconds(lightDelayFastGlow);
    } else if (slowGlow) {
      for (int i = kPeak; i > 0; --i) {
        SetAll(static_cast<float>(i));
        co_await engine::WaitForSeconds(lightDelaySlowGlow);
      }
      for (int i = 0; i < kPeak; ++i) {
        SetAll(static_cast<float>(i));
        co_await engine::WaitForSeconds(lightDelaySlowGlow);
      }
    } else {
      // Ends the coroutine for good: only Start launches it, so setting a flag later does not
      // bring the glow back.
      co_return;
    }
  }
}

void MaterialGlowVehicle::SetAll(float intensity) {
  const engine::Color c{base_.r * intensity, base_.g * intensity, base_.b * intensity, 0};
  for (const auto& light : lightObject)
    if (light) MaterialBlock::On(*light).colors["_EmissionColor"] = c;
}
