/*
 * Changes the camera's field of view from a two-finger pinch and keeps its orthographic size
 * within 2 to 10. The size limit is applied on every update that has a camera, with or without
 * touches.
 */
#include "src/shell/widgets/CameraPinchZoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void CameraPinchZoom::Start() {
  if (auto* camera = gameObject().GetComponent<engine::Camera>())
    camera_ = camera->handle<engine::Camera>();
}

void CameraPinchZoom::Update() {
  engine::Camera* camera = camera_.get();
  if (camera == nullptr) return;
  if (engine::Process::Current().Get<engine::Input>().touchCount() == 2) Pinch(*camera);
  camera->orthographicSize = std::clamp(camera->orthographicSize, 2.0f, 10.0f);
}

void CameraPinchZoom::Pinch(engine::Camera& camera) {
  const auto& input = engine::Process::Current().Get<engine::Input>();
  const engine::Touch& first = input.GetTouch(0);
  const engine::Touch& second = input.GetTouch(1);
  // Subtracting each delta recovers the earlier finger positions, so the two gaps can be compared.
  const float previous =
      ((first.position - first.deltaPosition) - (second.position - second.deltaPosition))
          .magnitude();
  const float current = (first.position - second.position).magnitude();
  // Deltas of (-3, 0) and (3, 0) differ by 6, which is then scaled by the speed.
  const float step = (first.deltaPosition - second.deltaPosition).magnitude() * zoomModifierSpeed;
  // A shrinking gap widens the view, and a growing one narrows it.
  if (previous > current && camera.fieldOfView < maxFOV) camera.fieldOfView += step;
  if (previous < current && camera.fieldOfView > minFOV) camera.fieldOfView -= step;
}
