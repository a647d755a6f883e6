/*
 * Fits the camera's field of view, its rotation and the light ray's height to the screen's shape.
 * Start does this once, so a later change of the screen's size has no effect here; Awake and
 * OnDestroy enter and clear the scene's shared instance that SharedManager returns.
 */
#include "src/modes/arena/breach/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/core/ProcessSingleton.h"

namespace Reefgulp {

CameraController* CameraController::SharedManager() {
  return core::SceneInstance<CameraController>::Get();
}

void CameraController::Awake() {
  core::SceneInstance<CameraController>::SetFirst(*this);
}

void CameraController::OnDestroy() {
  core::SceneInstance<CameraController>::Clear(*this);
}

bool CameraController::IsPortrait(engine::Vector2 screen) {
  // Whole-number division does the test: 1080 / 1920 gives 0, portrait, while a square 1000 / 1000
  // gives 1, landscape. Checking h first avoids dividing by zero.
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  return h > 0 && w / h == 0;
}

float CameraController::FieldOfViewFor(engine::Vector2 screen) {
  return IsPortrait(screen) ? portraitFov : landscapeFov;
}

void CameraController::Start() {
  defaultPos = transform().localPosition();
  const engine::Vector2 screen = engine::Camera::ScreenSize();
  const bool portrait = IsPortrait(screen);
  if (auto* cam = gameObject().GetComponent<engine::Camera>())
    cam->fieldOfView = FieldOfViewFor(screen);
  transform().setEulerAngles(portrait ? portraitCamRotation : landscapeCamRotation);
  if (auto* ray = lightRay.get()) {
    engine::Vector3 p = ray->transform().localPosition();
    p.y = portrait ? portraitLightRayY : landscapeLightRayY;
    ray->transform().setLocalPosition(p);
  }
}

}  // namespace Reefgulp
