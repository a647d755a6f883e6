/*
 * Holds a camera at an offset from its target. When the hub fires its end-of-line event, the
 * offset slides sideways while a tween turns the camera, and the tween's end calls LevelResume on
 * the hub. The world-to-screen projection is installed on wake and withdrawn on destroy.
 */
#include "src/modes/runner/tallyhorde/CameraControllerRig.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiWorldProjection.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"

void CameraControllerRig::Awake() {
  engine::Process::Current().Get<engine::UiWorldProjection>().Set(
      [](const engine::Vector3& world) -> std::optional<engine::UiWorldProjection::Projected> {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return std::nullopt;
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        // Rejects points too near or behind the camera before their depth is used as a divisor.
        if (p.z <= 0.5f) return std::nullopt;
        return engine::UiWorldProjection::Projected{{p.x, p.y}, kLabelScaleAtUnitDepth / p.z};
      });
}

void CameraControllerRig::OnDestroy() {
  if (auto* projection = engine::Process::Current().Find<engine::UiWorldProjection>())
    projection->Set(nullptr);
}

void CameraControllerRig::Start() {
  if (GameMangerCount* hub = GameMangerCount::Instance())
    hub->OnEolTrigger.AddListener([self = handle<CameraControllerRig>()] {
      if (CameraControllerRig* rig = self.get()) {
        rig->TriggerCam();
        rig->Rotate();
      }
    });
}

void CameraControllerRig::LateUpdate() {
  if (triggerCam) {
    const float dt = engine::Process::Current().clock().deltaTime();
    // Closes a share of the remaining gap per frame: at 0.02 s a fifth, so x runs 0, 0.4, 0.72
    // towards 2. The clamp keeps a frame longer than 0.1 s from overshooting.
    followOffset.x += (kSideOffset - followOffset.x) * std::clamp(dt * 10, 0.0f, 1.0f);
  }
  // The offset is held in the camera's heading, so that a turn swings the camera round the
  // crowd rather than away from it.
  if (engine::Transform* target = followTarget.get()) {
    // Only the yaw is taken, since any pitch would change the offset's height and distance.
    const engine::Quaternion heading = engine::Quaternion::Euler(0, transform().eulerAngles().y, 0);
    transform().setPosition(target->position() + heading * followOffset);
  }
}

void CameraControllerRig::Rotate() {
  const engine::Vector3 angles = transform().eulerAngles();
  engine::DOLocalRotate(transform(), {angles.x, _rotateValue, angles.z}, kTurnSeconds)
      .OnComplete([] {
        // The hub is looked up when the turn ends, not when it starts, as it may be gone by then.
        if (GameMangerCount* hub = GameMangerCount::Instance()) hub->LevelResume();
      });
}
