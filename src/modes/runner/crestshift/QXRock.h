#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// A boulder on the road: only the rock form breaks it, into pieces that fly apart and vanish.
class QXRock : public engine::Behaviour {
 public:
  float Force = 20;
  float Radius = 20;

  void EnableRb();
  bool broken() const { return broken_; }

 private:
  bool broken_ = false;
};

}  // namespace Quakestride
