/*
 * Scales the turn by frame time, so the speed does not depend on the frame rate: 90 over 0.02 s
 * turns 1.8 degrees.
 */
#include "src/shell/widgets/RaySplashRotator.h"

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

void RaySplashRotator::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  transform().Rotate({0, 0, speed * dt}, true);
}
