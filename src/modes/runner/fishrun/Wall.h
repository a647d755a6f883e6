#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// A breakable wall of the finale; its children are its pieces. A wall whose name holds "9" is a
// key wall: from the second level on it shows a board key (child 0) and credits it when broken.
class Wall : public engine::Behaviour {
 public:
  float Force = 10;
  float Radius = 10;

  void Start() override;
  // Breaks the wall: the pieces fly apart and go after 1 s.
  void EnableRb();
  bool IsKeyWall() const;
  bool broken() const { return broken_; }

 private:
  bool broken_ = false;
};

}  // namespace Quakestride
