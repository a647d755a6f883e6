/*
 * Moves the camera toward an offset from its target in the late step of each frame. It skips the
 * move without a live target or after the game manager reports the end.
 */
#include "src/modes/shooting/brawlshoot/CameraControllerIdle.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"

namespace Stillfire {

CameraControllerIdle* CameraControllerIdle::SharedManager() {
  return core::SceneInstance<CameraControllerIdle>::Get();
}

void CameraControllerIdle::Awake() {
  core::SceneInstance<CameraControllerIdle>::SetFirst(*this);
}

void CameraControllerIdle::OnDestroy() {
  core::SceneInstance<CameraControllerIdle>::Clear(*this);
}

void CameraControllerIdle::LateUpdate() {
  engine::Transform* t = target.get();
  if (!t) return;
  isTargetFound = true;
  if (GameManagerIdle* m = GameManagerIdle::Instance(); m && m->gameOver) return;
  const engine::Vector3 desired = t->position() + offset;
  // With factor 0.125 and a 0.02 s frame, keep is 0.0025, so a gap of 4 shrinks to 0.01. The clamp
  // stops a long frame from widening the gap.
  const float keep =
      std::clamp(smoothFactor * engine::Process::Current().clock().deltaTime(), 0.0f, 1.0f);
  transform().setPosition(desired + (transform().position() - desired) * keep);
}

}  // namespace Stillfire
