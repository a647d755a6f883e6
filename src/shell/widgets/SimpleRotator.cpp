/*
 * Turns the object from one of three engine callbacks. Each tests UpdateType when called, so the
 * choice can change while running.
 */
#include "src/shell/widgets/SimpleRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace MySDK {

void SimpleRotator::Turn(float dt) {
  // RotationVector is not normalised, so its length multiplies Speed: {0, 2, 0} at Speed 45 over
  // 0.02 s turns 1.8 degrees.
  transform().Rotate(RotationVector * (Speed * dt));
}

void SimpleRotator::Update() {
  if (UpdateType == eUpdateType::Update) Turn(engine::Process::Current().clock().deltaTime());
}

void SimpleRotator::FixedUpdate() {
  if (UpdateType == eUpdateType::FixedUpdate)
    Turn(engine::Process::Current().clock().fixedDeltaTime());
}

void SimpleRotator::LateUpdate() {
  if (UpdateType == eUpdateType::LateUpdate) Turn(engine::Process::Current().clock().deltaTime());
}

}  // namespace MySDK
