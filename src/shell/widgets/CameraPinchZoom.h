#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

// Zooms its camera with two fingers: pinching in widens the field of view (while below maxFOV),
// spreading narrows it (while above minFOV), by the difference of the two fingers' moves x
// zoomModifierSpeed. The orthographic size is kept in 2..10.
class CameraPinchZoom : public engine::Behaviour {
 public:
  float zoomModifierSpeed = 0.01f;
  float minFOV = 0;
  float maxFOV = 0;

  void Start() override;
  void Update() override;

 private:
  void Pinch(engine::Camera& camera);
  engine::Handle<engine::Camera> camera_;
};
