#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Beatlaw {

// A wall behind the boss; its children are its pieces (child 0 its whole face). Unless it is ice,
// its pieces take the wall's colour when it starts; broken, they burst away from its middle.
class Wall : public engine::Behaviour {
 public:
  engine::Color color = engine::Color::white();
  bool Ice = false;
  float Force = 10;

  void Start() override;
  void EnableRb();
  bool broken() const { return broken_; }

 private:
  bool broken_ = false;
};

}  // namespace Beatlaw
