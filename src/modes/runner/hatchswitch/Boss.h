#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Beatlaw {

// The boss at the end of the road: every wall it is knocked through counts, and the level's
// reward is its gems times the walls broken.
class Boss : public engine::Behaviour {
 public:
  int TileCount = 0;
  int multiply = 0;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Beatlaw
