#pragma once

#include "engine/core/Behaviour.h"

// Destroys its object once `timer` seconds of game time have passed.
class DestroyObj : public engine::Behaviour {
 public:
  float timer = 0.5f;

  void Update() override;
};
