#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// The look of one level, on the root of its template: sky 1-7 (else the normal sky), fog look 1-5
// (else the day fog), camera pose 1 or 2 (else as placed), and whether it starts under water.
class LevelDetails : public engine::Behaviour {
 public:
  int sky = 0;
  int fogColor = 0;
  int cam = 0;
  bool UnderWater = false;

  void Start() override;
};

}  // namespace Quakestride
