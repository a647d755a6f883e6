#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Stillfire {

// The arena camera's follow: after every frame it goes to the target's place plus offset, keeping
// the share clamp01(smoothFactor x frame time) of its distance from there. It holds still once the
// match is over, so that the end's shake shows.
class CameraControllerIdle : public engine::Behaviour {
 public:
  static CameraControllerIdle* SharedManager();

  engine::Handle<engine::Transform> target;
  engine::Vector3 offset{};
  float smoothFactor = 0.125f;
  bool isTargetFound = false;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
};

}  // namespace Stillfire
