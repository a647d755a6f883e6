#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Beatlaw {

// Keeps its object facing `Target` after every frame's movement.
class LookTowards : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> Target;

  void LateUpdate() override {
    if (Target) transform().LookAt(Target->position());
  }
};

}  // namespace Beatlaw
