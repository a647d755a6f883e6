#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Quakestride {

// A finale wall: the carried boss breaks it, its pieces fly apart from its middle and vanish.
class QXWall : public engine::Behaviour {
 public:
  float Force = 10;
  float Radius = 10;

  void OnTriggerEnter(engine::Collider& other) override;
  void EnableRb();
  bool broken() const { return broken_; }

  // Hides the whole-piece look (first child) and throws the other pieces away from `t`'s middle.
  static void Burst(engine::Transform& t, float distance);

 private:
  bool broken_ = false;
};

}  // namespace Quakestride
