/*
 * Runs an endless coroutine that steps an emission multiplier and writes the scaled colour to the
 * object's material block.
 */
#include "src/shell/widgets/EmissionPulse.h"

#include "engine/core/GameObject.h"
#include "src/shell/widgets/MaterialBlock.h"

void EmissionPulse::Start() {
  MaterialBlock::On(gameObject()).emission = true;
  StartCoroutine(Pulse());
}

engine::Routine EmissionPulse::Pulse() {
  for (;;) {
    // Each loop leaves out its last value because the next loop sets it first, so 0 to 2 gives 0,
    // 1, 2, 1, 0, 1.
    for (int i = low_; i < high_; ++i) {
      SetIntensity(i);
      co_await engine::WaitForSeconds(lightDelay);
    }
    for (int i = high_; i > low_; --i) {
      SetIntensity(i);
      co_await engine::WaitForSeconds(lightDelay);
    }
  }
}

void EmissionPulse::SetIntensity(int i) {
  const auto f = static_cast<float>(i);
  MaterialBlock::On(gameObject()).colors["_EmissionColor"] =
      engine::Color{glow_.r * f, glow_.g * f, glow_.b * f, glow_.a * f};
}
