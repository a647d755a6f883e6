#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// A holder of the coin and bucks counters. It reads the game-data variant when it starts and
// changes nothing either way.
class ResourceBar : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> coinBar, bucksBar;

  void Start() override;
};
