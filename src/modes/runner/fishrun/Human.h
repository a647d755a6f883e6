#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// A swimmer on the road: the creature bites it and grows; the police boat comes at the first bite.
class Human : public engine::Behaviour {
 public:
  bool exploded = false;
  void Explode() { exploded = true; }
};

}  // namespace Quakestride
