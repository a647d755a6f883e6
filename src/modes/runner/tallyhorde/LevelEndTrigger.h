#pragma once

#include "engine/core/Behaviour.h"

// The end of the road: the crowd entering it completes the level.
class LevelEndTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
