#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// A sea mine on the road: it costs the creature three levels and blows up.
class Mine : public engine::Behaviour {
 public:
  // The blast: the mine's object goes (its effect is the scene's).
  void Explode();
};

}  // namespace Quakestride
