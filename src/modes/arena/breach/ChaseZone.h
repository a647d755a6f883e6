#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Reefgulp {

class Chaser;

// The lair of a hunting shark: the player's shark coming into this trigger arms the hunt.
class ChaseZone : public engine::Behaviour {
 public:
  engine::Handle<Chaser> chaser;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Reefgulp
