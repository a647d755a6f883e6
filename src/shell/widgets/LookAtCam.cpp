/*
 * Copies the camera's view direction and up vector to the object once the frame's updates are
 * done.
 */
#include "src/shell/widgets/LookAtCam.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void LookAtCam::Start() {
  if (cam) return;
  if (engine::Camera* main = engine::Camera::main())
    cam = main->gameObject().handle<engine::GameObject>();
}

void LookAtCam::LateUpdate() {
  if (engine::GameObject* camera = cam.get()) FaceAlong(transform(), camera->transform());
}

void LookAtCam::FaceAlong(engine::Transform& self, const engine::Transform& camera) {
  // The target point lies one forward vector from the object itself, so only the camera's rotation
  // matters, not its position.
  self.LookAt(self.position() + camera.forward(), camera.up());
}
