#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Stillfire {

// The health bar over a fighter of the arena: a dark back and a coloured fill that shrinks toward
// its left end, turned to face the camera after every frame.
class FighterHealthBar : public engine::Behaviour {
 public:
  static constexpr float kWidth = 1.6f;

  engine::Handle<engine::GameObject> fill;

  // The bar object "HealthBar" at `height` over the fighter.
  static FighterHealthBar& Build(engine::Transform& fighter, engine::Color color, float height);

  float fillAmount() const { return fill_; }
  void SetFill(float amount);

 private:
  float fill_ = 1;
};

}  // namespace Stillfire
