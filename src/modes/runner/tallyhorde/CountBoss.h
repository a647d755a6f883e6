#pragma once

#include "engine/core/Behaviour.h"

// The end-of-line boss: a crowd member that reaches it completes the level.
class CountBoss : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
