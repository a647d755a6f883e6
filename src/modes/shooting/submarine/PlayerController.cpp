/*
 * Turns drags of the primary pointer into turret angles until the chase is over. ReadDrag measures
 * the movement since the last frame, and Turn adds it to clamped target angles and eases the
 * turret towards them. ReadDrag runs first, so Turn works with the current frame's movement.
 */
#include "src/modes/shooting/submarine/PlayerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/submarine/GameManager.h"

namespace Dunetrail {

void PlayerController::Update() {
  GameManager* manager = GameManager::Instance();
  if (manager && manager->isGameOver) return;
  ReadDrag();
  auto& input = engine::Process::Current().Get<engine::Input>();
  // Turning stops with the release, even if the turret has not reached its target.
  if (input.GetMouseButton(0)) Turn(engine::Process::Current().clock().deltaTime());
  if (engine::Transform* hair = crossHair.get())
    if (engine::Camera* camera = engine::Camera::main())
      hair->LookAt(camera->transform().position());
}

void PlayerController::ReadDrag() {
  auto& input = engine::Process::Current().Get<engine::Input>();
  const engine::Vector2 pointer = input.mousePosition2D();
  if (input.GetMouseButtonDown(0)) {
    // A press stores its position without a movement, so the turret does not jump by the distance
    // from the previous touch.
    lastMousePointX_ = pointer.x;
    lastMousePointY_ = pointer.y;
  } else if (input.GetMouseButtonUp(0)) {
    lastMousePointX_.reset();
    lastMousePointY_.reset();
    deltaMousePositionX_ = deltaMousePositionY_ = 0;
  } else if (lastMousePointX_ && lastMousePointY_) {
    deltaMousePositionX_ = pointer.x - *lastMousePointX_;
    deltaMousePositionY_ = pointer.y - *lastMousePointY_;
    lastMousePointX_ = pointer.x;
    lastMousePointY_ = pointer.y;
  }
}

void PlayerController::Turn(float dt) {
  // At speed 6, a drag of 10 pixels in a frame of 0.02 s adds 1.2 degrees about y. The z angle is
  // subtracted, so the same drag upwards lowers it by 1.2.
  targetRotationY = std::clamp(targetRotationY + rotationSpeed * dt * deltaMousePositionX_,
                               minRotationAngleY, maxRotationAngleY);
  targetRotationZ = std::clamp(targetRotationZ - rotationSpeed * dt * deltaMousePositionY_,
                               minRotationAngleZ, maxRotationAngleZ);
  engine::Transform* t = turret.get();
  if (!t) return;
  // The turret turns towards its absolute target angles.
  const engine::Quaternion target =
      engine::Quaternion::Euler({0, targetRotationY, targetRotationZ});
  // At a smoothing of 0.2, a remaining turn of 10 degrees becomes 8 after one frame and 6.4 after
  // two.
  t->setLocalRotation(engine::Quaternion::Slerp(t->localRotation(), target, rotationSmoothing));
}

}  // namespace Dunetrail
