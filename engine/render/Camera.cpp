/*
 * Decides which cameras draw and converts points between world and screen. Cameras join the
 * running process's registry when they attach; allCameras filters and sorts that registry, and
 * main picks from the result. A world point goes through camera space before being scaled to the
 * screen, and ScreenToWorldPoint takes the same steps backwards, so the two directions must agree
 * on the half height and on TanHalfFov.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Camera::OnAttached() {
  if (Process::Running()) Process::Current().Get<RenderRegistry>().Add(*this);
}

bool Camera::isActiveAndEnabled() const {
  return enabled && !pendingDestroy() && gameObject().activeInHierarchy();
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (!Process::Running()) return out;
  for (Camera* c : Process::Current().Get<RenderRegistry>().cameras())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep their registry order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  auto all = allCameras();
  for (Camera* c : all)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

Vector2 Camera::ScreenSize() {
  if (!Process::Running()) return {Screen::kReferenceWidth, Screen::kReferenceHeight};
  return Process::Current().Get<Screen>().size();
}

float Camera::aspect() const {
  Vector2 s = ScreenSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

// Runs on first use and after fieldOfView changes; the initial NaN key equals nothing, which
// forces the first computation. At 60 degrees it stores tan(30), about 0.577.
float Camera::KeepTanHalfFov() const {
  tanFov_ = fieldOfView;
  tanHalfFov_ = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return tanHalfFov_;
}

Vector3 Camera::CameraSpaceToScreen(const Vector3& cam) const {
  return CameraSpaceToScreen(cam, ScreenSize());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return CameraSpaceToScreen(WorldToCameraSpace(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  Vector2 size = ScreenSize();
  // Maps the screen to -1..1 with 0 at its centre: x 810 of 1080 gives 0.5.
  float nx = screen.x / size.x * 2 - 1;
  float ny = screen.y / size.y * 2 - 1;
  float halfH = orthographic ? orthographicSize : screen.z * TanHalfFov();
  Vector3 cam{nx * halfH * aspect(), ny * halfH, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * cam;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward().normalized()};
  Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
  return {nearPoint, (farPoint - nearPoint).normalized()};
}

}  // namespace engine
