#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// Lets the words and numbers over a runner road's pieces (world-space canvases) follow the runner's
// main camera: set for the scene on wake, cleared when it goes.
class LabelProjection : public engine::Behaviour {
 public:
  // Canvas units per screen unit at one unit of depth.
  static constexpr float kScaleAtUnitDepth = 14;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Quakestride
