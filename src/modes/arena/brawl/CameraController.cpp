/*
 * Carries the arena camera after its target and plays the shakes, zoom and dash effect that others
 * ask for. LateUpdate does nothing until a target is set, then places the camera by the offset and
 * turns it to the target. Start records how far out the camera sits per unit of player scale, and
 * Zoom multiplies that by the current scale, so playerController has to be set before Start runs.
 */
#include "src/modes/arena/brawl/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/ScreenLabel.h"
#include "src/modes/arena/brawl/ScreenLabelLayout.h"

namespace Tidebrawl {

CameraController* CameraController::Instance() {
  return core::SceneInstance<CameraController>::Get();
}

void CameraController::Awake() {
  // The first camera to wake keeps the shared slot; a later one does not replace it.
  if (!core::SceneInstance<CameraController>::Get())
    core::SceneInstance<CameraController>::Set(*this);
  if (playerCanvas) playerCanvas->SetActive(false);
}

void CameraController::OnDestroy() {
  core::SceneInstance<CameraController>::Clear(*this);
}

void CameraController::Start() {
  defaultPos = transform().localPosition();
  // With a local height of 42 and a scale of 1.05 the step is 40 high, so a later scale of 1.2
  // zooms to 48. The zero check keeps the division valid.
  if (playerController && playerController->scale != 0) step = defaultPos / playerController->scale;
}

void CameraController::LateUpdate() {
  if (!target) return;
  if (!isTargetFound) {
    isTargetFound = true;
    if (playerCanvas) playerCanvas->SetActive(true);
  }
  const float dt = engine::Process::Current().clock().deltaTime();
  const engine::Vector3 goal = target->transform().position();
  const engine::Vector3 desired = goal + offset;
  transform().setPosition(desired + (transform().position() - desired) *
                                        std::clamp(smoothFactor * dt, 0.0f, 1.0f));
  transform().LookAt(goal);
}

void CameraController::Shake(int vibrato, float randomness) {
  ++shakes;
  engine::DOShakePosition(transform(), 1.0f, {100, 50, 0}, vibrato, randomness, true);
}

void CameraController::ShakeCamera() {
  // The off-screen indicators stop first.
  if (engine::GameObject* labels = engine::GameObject::Find(ScreenLabel::kCanvasName))
    if (auto* layout = labels->GetComponent<ScreenLabelLayout>()) layout->StopIndicators();
  Shake(15, 10);
}

void CameraController::BlastShake() {
  Shake(10, 8);
}

void CameraController::ZoomOut() {
  StartCoroutine(Zoom());
}

engine::Routine CameraController::Zoom() {
  const engine::Vector3 start = transform().localPosition();
  const engine::Vector3 goal = step * (playerController ? playerController->scale : 1.0f);
  float t = 0;
  // t is both the elapsed seconds and the blend weight. The start point stays fixed, since
  // blending from the current place each frame would compound the move.
  while (t < 0.2f) {
    transform().setLocalPosition(engine::Vector3::Lerp(start, goal, t));
    t += engine::Process::Current().clock().deltaTime();
    co_await engine::NextFrame();
  }
}

void CameraController::PlayDashFx() {
  if (!cameraDashFX) return;
  cameraDashFX->SetActive(true);
  StartCoroutine(HideDashFx());
}

engine::Routine CameraController::HideDashFx() {
  co_await engine::WaitForSeconds(0.3f);
  // The effect object can be destroyed during the wait, so the handle is tested again.
  if (cameraDashFX) cameraDashFX->SetActive(false);
}

}  // namespace Tidebrawl
