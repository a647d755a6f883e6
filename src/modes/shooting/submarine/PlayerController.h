#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Dunetrail {

// The turret on the player's vehicle: dragging turns it about its local y and z axes within
// their ranges, smoothly; the cross-hair faces the camera.
class PlayerController : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> turret, crossHair;
  // Degrees per pixel of drag per second, and the share of the remaining turn taken each frame.
  float rotationSpeed = 6.0f;
  float rotationSmoothing = 0.2f;
  float minRotationAngleY = -25, maxRotationAngleY = 25;
  float minRotationAngleZ = -10, maxRotationAngleZ = 15;
  float targetRotationY = 0, targetRotationZ = 0;

  void Update() override;

 private:
  void ReadDrag();
  void Turn(float dt);

  std::optional<float> lastMousePointX_, lastMousePointY_;
  float deltaMousePositionX_ = 0, deltaMousePositionY_ = 0;
};

}  // namespace Dunetrail
