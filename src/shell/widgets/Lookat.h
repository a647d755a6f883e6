#pragma once

#include "engine/core/Behaviour.h"

// Every frame turns its object to face the way the current main camera faces.
class Lookat : public engine::Behaviour {
 public:
  void Update() override;
};
