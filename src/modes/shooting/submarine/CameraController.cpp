/*
 * Moves the view through two transforms: ToggleCamera tweens the parent holder between two local
 * poses, while ShakeOnce shakes the camera's own transform, so a shake can run during a swing.
 * Start stores the parent as the holder, and without one ToggleCamera does nothing.
 */
#include "src/modes/shooting/submarine/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/ProcessSingleton.h"

namespace Dunetrail {

CameraController* CameraController::Main() {
  return core::SceneInstance<CameraController>::Get();
}

void CameraController::Awake() {
  if (!Main()) core::SceneInstance<CameraController>::Set(*this);
}

void CameraController::Start() {
  if (engine::Transform* holder = transform().parent())
    cameraHolder_ = holder->handle<engine::Transform>();
}

void CameraController::OnDestroy() {
  core::SceneInstance<CameraController>::Clear(*this);
}

void CameraController::ToggleCamera(CameraDirection cameraDirection) {
  engine::Transform* holder = cameraHolder_.get();
  if (!holder) return;
  // A swing still under way is dropped so that its tweens don't compete with the new ones for the
  // same holder.
  engine::DOKill(*holder);
  if (cameraDirection == CameraDirection::BACK_TO_RIGHT) {
    engine::DOLocalMove(*holder, {2.55f, 1.5f, 0}, 1).SetTarget(*holder);
    engine::DOLocalRotate(*holder, {30, -90, 0}, 1).SetTarget(*holder);
    return;
  }
  engine::DOLocalMove(*holder, {0.1f, 1.5f, -3.7f}, 1).SetTarget(*holder);
  engine::DOLocalRotate(*holder, {30, 0, 0}, 1).SetTarget(*holder).OnComplete([h = cameraHolder_] {
    // The camera stays where it is while the vehicle goes on.
    if (engine::Transform* t = h.get()) t->SetParent(nullptr, true);
  });
}

void CameraController::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                 float fadeOutTime) {
  // A shake still running ends first, so shakes never carry the camera away.
  engine::DOComplete(transform());
  // A roughness of 4 gives 16; the floor of 1 covers values under 0.25, which would truncate to 0.
  const int vibrato = std::max(1, static_cast<int>(roughness * 4));
  // The two fade times only add up to the duration: 0.1 and 0.9 make a shake of 1 s.
  engine::DOShakePosition(transform(), fadeInTime + fadeOutTime, magnitude * 0.02f, vibrato, 90)
      .SetTarget(transform());
}

}  // namespace Dunetrail
