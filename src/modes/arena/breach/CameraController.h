#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Reefgulp {

// The round's camera set-up, decided once on its first frame from the screen's shape: a screen
// narrower than tall (width / height in whole numbers is 0) is portrait, field of view 70 and the
// light ray at y 3; any other is landscape, field of view 40 and the light ray at y 1.5.
class CameraController : public engine::Behaviour {
 public:
  static constexpr float portraitFov = 70, landscapeFov = 40;
  static constexpr float portraitLightRayY = 3, landscapeLightRayY = 1.5f;

  static CameraController* SharedManager();

  engine::Handle<engine::GameObject> lightRay;
  engine::Vector3 portraitCamRotation{10, -92, 0}, landscapeCamRotation{10, -92, 0};
  engine::Vector3 defaultPos;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static bool IsPortrait(engine::Vector2 screen);
  static float FieldOfViewFor(engine::Vector2 screen);
};

}  // namespace Reefgulp
