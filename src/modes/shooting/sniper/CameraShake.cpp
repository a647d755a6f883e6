/*
 * Turns shake settings into a single position tween on the main camera and puts the camera back
 * when it ends. Without a hub or main camera a shake does nothing.
 */
#include "src/modes/shooting/sniper/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/sniper/MasterManager.h"

namespace Longsight {

namespace {
// A magnitude of 1 moves the camera this far at its peak.
constexpr float kUnitsPerMagnitude = 0.08f;
}  // namespace

int CameraShake::Vibrato(float roughness) {
  // A roughness of 4 gives 10 trembles, and 1 gives 2.5, rounded to 3. The floor of 1 covers a
  // roughness near 0.
  return std::max(1, static_cast<int>(std::lround(roughness * 2.5f)));
}

void CameraShake::Shake(const Params& params) {
  MasterManager* hub = MasterManager::Instance();
  if (!hub || !hub->mainCamera) return;
  engine::Transform& camera = hub->mainCamera->transform();
  const engine::Vector3 rest = camera.localPosition();
  // The two fade times are added into one duration: the defaults give 0.6 s with a strength of
  // 0.08 units.
  engine::DOShakePosition(camera, params.fadeInTime + params.fadeOutTime,
                          params.magnitude * kUnitsPerMagnitude, Vibrato(params.roughness), 90,
                          true)
      .OnComplete([ref = camera.handle<engine::Transform>(), rest] {
        // The handle is tested because the camera can be destroyed while the tween runs.
        if (ref) ref->setLocalPosition(rest);
      });
}

}  // namespace Longsight
