#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quakestride {

// A gem on the road: one coin more for the level's reward, once.
class QXGem : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool taken_ = false;
};

}  // namespace Quakestride
