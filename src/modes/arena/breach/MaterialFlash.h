#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace Reefgulp {

// The hit look of a shark's model: every mesh under it takes the hit colour, its own colour, the
// hit colour and its own again, `step` seconds apart. A model gone meanwhile is left alone.
class MaterialFlash {
 public:
  static const engine::Color kHit;

  static void Start(engine::Behaviour& owner, engine::Handle<engine::GameObject> model, float step);
};

}  // namespace Reefgulp
