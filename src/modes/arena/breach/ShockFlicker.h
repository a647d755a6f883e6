#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Reefgulp {

// The electric shock's flicker of a shark: its model and its x-ray skeleton swap in eleven steps
// (skeleton, model, skeleton, model, skeleton, model, model, skeleton, model, skeleton, model), a
// step every `interval` seconds, the model shown at the end. Both rounds' sharks use it.
class ShockFlicker {
 public:
  static constexpr int kSteps = 11;
  // Whether the model (not the skeleton) shows at step i.
  static bool ModelShownAt(int i);
  // Runs the flicker on the shark's behaviour.
  static void Start(engine::Behaviour& shark, engine::Handle<engine::GameObject> model,
                    engine::Handle<engine::GameObject> skeleton, float interval);
};

}  // namespace Reefgulp
