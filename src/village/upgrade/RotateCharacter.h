#pragma once

#include "engine/core/Behaviour.h"

// Put on the creature model that the detail panel shows: one finger dragged sideways turns the
// model about the world's vertical axis (rotateSpeedModifier degrees per pixel, against the
// finger), and a tap on its body (a collider named "EatCollider" or "Capsule") fires the "Attack"
// of its animator. A model without such a body gets an "EatCollider": a trigger capsule along the
// body on a layer of its own, which nothing but this tap looks at.
class RotateCharacter : public engine::Behaviour {
 public:
  static constexpr int kEatColliderLayer = 12;

  float rotateSpeedModifier = 0.2f;
  float rotationY = 0;

  void Start() override;
  void Update() override;

  // How many times a tap reached the body while this behaviour lived.
  int attacks() const { return attacks_; }

 private:
  void Attack();
  int attacks_ = 0;
};
