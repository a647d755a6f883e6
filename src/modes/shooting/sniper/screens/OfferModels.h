#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Longsight {

// The 3D pieces the offer panels stand in front of the UI camera (the panels are seen through it):
// a creature's model and the star effect. Positions are from the UI camera; null when the scene
// has no UI camera.
class OfferModels {
 public:
  static constexpr float kModelScale = 5.0f;

  static engine::GameObject* Creature(int productId, const engine::Vector3& at,
                                      const engine::Vector3& euler);
  static engine::GameObject* StarEffect(const engine::Vector3& at);
};

}  // namespace Longsight
