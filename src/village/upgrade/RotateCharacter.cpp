/*
 * Gives the creature model its touch handling. Start makes sure there is a collider to hit, Update
 * turns the model with the first finger and casts a ray at each press, and a ray that meets the
 * body ends in Attack. The two collider names link the halves: what Start looks for or creates is
 * what Update accepts.
 */
#include "src/village/upgrade/RotateCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"

void RotateCharacter::Start() {
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
    const std::string& name = collider->gameObject().name();
    if (name == "EatCollider" || name == "Capsule") return;
  }
  // The creature meshes are a unit long along z under the model's first child (its body).
  engine::Transform& body = transform().childCount() > 0 ? *transform().GetChild(0) : transform();
  engine::GameObject& eat = engine::GameObject::Create("EatCollider", &body);
  eat.setLayer(kEatColliderLayer);
  auto& capsule = eat.AddComponent<engine::CapsuleCollider>();
  // Direction 2 is the z axis, the way the body lies.
  capsule.setDirection(2);
  capsule.setRadius(0.25f);
  capsule.setHeight(1.0f);
  capsule.setIsTrigger(true);
}

void RotateCharacter::Update() {
  const auto& input = engine::Process::Current().Get<engine::Input>();
  if (input.touchCount() > 0) {
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) {
      // At 0.2 degrees per pixel, 10 pixels to the right give -2 degrees.
      rotationY = -touch.deltaPosition.x * rotateSpeedModifier;
      transform().Rotate({0, rotationY, 0}, true);
    }
  }
  if (!input.GetMouseButtonDown(0)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition2D());
  const auto hit = engine::Physics::Raycast(ray.origin, ray.direction);
  // One hit is looked at, so a collider in front of the body swallows the tap.
  if (!hit || !hit->collider) return;
  const std::string& name = hit->collider->gameObject().name();
  if (name == "EatCollider" || name == "Capsule") Attack();
}

void RotateCharacter::Attack() {
  ++attacks_;
  if (auto* anim = gameObject().GetComponentInChildren<engine::Animator>(true))
    anim->SetTrigger("Attack");
}
