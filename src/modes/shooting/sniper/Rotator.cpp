/*
 * Adds speed times frame time to the local Euler angles; at speed 50, a 0.02 s frame adds 1
 * degree.
 */
#include "src/modes/shooting/sniper/Rotator.h"

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

namespace Longsight {

void Rotator::Update() {
  const float step = speed * engine::Process::Current().clock().deltaTime();
  transform().setLocalEulerAngles(transform().localEulerAngles() + rotationAxis * step);
}

}  // namespace Longsight
