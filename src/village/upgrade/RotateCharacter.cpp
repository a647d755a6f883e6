#include "src/village/upgrade/RotateCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

void RotateCharacter::Update() {
  const auto& input = engine::Process::Current().Get<engine::Input>();
  if (input.touchCount() > 0) {
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) {
      rotationY = -touch.deltaPosition.x * rotateSpeedModifier;
      transform().Rotate({0, rotationY, 0}, true);
    }
  }
  if (!input.GetMouseButtonDown(0)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition2D());
  const auto hit = engine::Physics::Raycast(ray.origin, ray.direction);
  if (!hit || !hit->collider) return;
  const std::string& name = hit->collider->gameObject().name();
  if (name == "EatCollider" || name == "Capsule") Attack();
}

void RotateCharacter::Attack() {
  ++attacks_;
  // The models carry no animation rig: the bite is a short punch of the model's scale.
  engine::DOPunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.3f);
}
