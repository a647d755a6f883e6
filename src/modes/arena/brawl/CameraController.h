#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

class PlayerController;

// The arena camera: follows the player's creature with a lagging offset, looks at it, carries the
// dash particles and shakes on blasts.
class CameraController : public engine::Behaviour {
 public:
  static CameraController* Instance();
  static CameraController* SharedManager() { return Instance(); }

  engine::Handle<engine::GameObject> target;
  engine::Vector3 offset{0, 55, -38};
  float smoothFactor = 4.0f;
  engine::Handle<PlayerController> playerController;
  engine::Handle<engine::GameObject> playerCanvas;
  bool isTargetFound = false;
  engine::Vector3 defaultPos, step;
  engine::Handle<engine::GameObject> cameraDashFX;
  int shakes = 0;  // shakes started (the blast count)

  void ShakeCamera();
  void BlastShake();
  // Eases the camera's local position a fifth of the way to its first-frame place scaled by the
  // player's size, over 0.2 s.
  void ZoomOut();
  void PlayDashFx();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Shake(int vibrato, float randomness);
  engine::Routine HideDashFx();
  engine::Routine Zoom();
};

}  // namespace Tidebrawl
