#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// After every frame turns its object to face the way the camera faces (the main camera, taken at
// start unless one is set).
class LookAtCam : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> cam;

  void Start() override;
  void LateUpdate() override;

  // Turns `self` to look the way `camera` looks, with the camera's up.
  static void FaceAlong(engine::Transform& self, const engine::Transform& camera);
};
