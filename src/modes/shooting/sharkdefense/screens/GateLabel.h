#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace wall_keep {

// Keeps a label of the battle's screen canvas over a point of the field (a gate's value).
class GateLabel : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> target;
  float height = 1.9f;

  void LateUpdate() override;
};

}  // namespace wall_keep
