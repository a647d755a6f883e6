#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Plays a shadow flip-book on its projector: "_ShadowTex" shows frame 0 at start, then the next
// frame every 1 / fps s, cycling.
class AnimateProjector : public engine::Behaviour {
 public:
  float fps = 30;
  std::vector<std::string> frames;

  void Start() override;

 private:
  engine::Routine Cycle();
};
