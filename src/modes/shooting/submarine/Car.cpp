/*
 * Animates a vehicle's body with looping tweens that Start sets up once, and turns its wheels each
 * frame in Update.
 */
#include "src/modes/shooting/submarine/Car.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"

namespace Dunetrail {

void Car::Start() {
  engine::Transform* b = body.get();
  if (!b) return;
  engine::DOLocalMoveY(*b, 0.02f, 0.75f).SetLoops(-1, engine::LoopType::Restart).SetTarget(*b);
  const float randomness = static_cast<float>(engine::Process::Current().random().Range(0, 91));
  engine::DOShakeRotation(*b, 0.5f, shakeRotationStrength, 1, randomness)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(*b);
}

void Car::Update() {
  // Scaling by the frame time keeps the speed independent of the frame rate: at 10 degrees per
  // second, a 0.02 s frame turns 0.2 degrees.
  const float turn = wheelRotationSpeed * engine::Process::Current().clock().deltaTime();
  for (auto& wheel : wheels)
    if (engine::Transform* w = wheel.get()) w->Rotate({turn, 0, 0});
}

}  // namespace Dunetrail
