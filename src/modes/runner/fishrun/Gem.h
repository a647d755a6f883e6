#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// A gem of the road: one coin more for the level's reward when the creature takes it (once).
class Gem : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  bool taken() const { return taken_; }

 private:
  bool taken_ = false;
};

}  // namespace Quakestride
