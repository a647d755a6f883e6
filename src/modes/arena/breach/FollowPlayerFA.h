#pragma once

#include "src/modes/arena/breach/Chaser.h"

namespace Reefgulp {

// The evolution round's hunting shark: armed from the scene (its lair's zone), it hunts while the
// round runs and kills the player's shark at the strike.
class FollowPlayerFA : public Chaser {
 protected:
  bool RoundRunning() const override;
  void Strike() override;
};

}  // namespace Reefgulp
