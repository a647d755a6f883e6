/*
 * Looks up the main camera afresh each frame, so a camera switch is followed; without one the
 * object keeps its rotation.
 */
#include "src/shell/widgets/Lookat.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/shell/widgets/LookAtCam.h"

void Lookat::Update() {
  if (engine::Camera* main = engine::Camera::main())
    LookAtCam::FaceAlong(transform(), main->gameObject().transform());
}
