#include "src/modes/arena/breach/wanderers/WaterBob.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace Reefgulp {

void WaterBob::Awake() {
  initialPosition = transform().position();
  // The phase comes from where it floats, not from the run's draws.
  const float h = std::sin(initialPosition.z * 12.9898f + initialPosition.y * 78.233f) * 43758.5f;
  offset = 1 - 2 * (h - std::floor(h));
}

void WaterBob::Update() {
  const float t = static_cast<float>(engine::Process::Current().clock().time());
  transform().setPosition(initialPosition -
                          engine::Vector3::up() * (std::sin((t + offset) * period) * height));
}

}  // namespace Reefgulp
