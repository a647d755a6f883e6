#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Dunetrail {

enum class CameraDirection { BACK_TO_RIGHT = 0, RIGHT_TO_BACK = 1 };

// The player's camera: its holder swings from behind the vehicle to its side when the chase
// starts and back (then stays behind, detached) when a vehicle is destroyed; shakes on hits.
class CameraController : public engine::Behaviour {
 public:
  static CameraController* Main();

  void ToggleCamera(CameraDirection cameraDirection);
  // A shake of the camera by magnitude and roughness, fading in and out.
  void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Transform> cameraHolder_;
};

}  // namespace Dunetrail
