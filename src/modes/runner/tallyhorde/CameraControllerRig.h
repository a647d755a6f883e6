#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The camera that follows the crowd from behind (the follow target and its offset). At the finish
// line it slides aside and turns to the end-of-line group; when the turn is done the crowd walks
// on. It also lets the count banners over the road follow it.
class CameraControllerRig : public engine::Behaviour {
 public:
  // Canvas units per screen unit at one unit of depth, for the world-space banners.
  static constexpr float kLabelScaleAtUnitDepth = 14;
  static constexpr float kSideOffset = 2.0f;
  static constexpr float kTurnSeconds = 0.5f;

  float _rotateValue = -30.0f;
  bool triggerCam = false;
  engine::Handle<engine::Transform> followTarget;
  engine::Vector3 followOffset{0, 8.5f, -8.0f};

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void TriggerCam() { triggerCam = true; }
  void Rotate();
};
