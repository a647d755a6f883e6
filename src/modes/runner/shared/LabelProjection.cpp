/*
 * Installs, for as long as its object lives, a function that turns a world point into a screen
 * position and a scale that shrinks with depth.
 */
#include "src/modes/runner/shared/LabelProjection.h"

#include "engine/core/Process.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiWorldProjection.h"

namespace Quakestride {

void LabelProjection::Awake() {
  engine::Process::Current().Get<engine::UiWorldProjection>().Set(
      [](const engine::Vector3& world) -> std::optional<engine::UiWorldProjection::Projected> {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return std::nullopt;
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        // Points behind the camera or within half a unit of it get no projection, which also keeps
        // the division below away from zero. At depth 7 the scale is 14 / 7 = 2.
        if (p.z <= 0.5f) return std::nullopt;
        return engine::UiWorldProjection::Projected{{p.x, p.y}, kScaleAtUnitDepth / p.z};
      });
}

void LabelProjection::OnDestroy() {
  if (auto* projection = engine::Process::Current().Find<engine::UiWorldProjection>())
    projection->Set(nullptr);
}

}  // namespace Quakestride
