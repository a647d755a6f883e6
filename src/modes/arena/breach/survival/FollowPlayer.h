#pragma once

#include "src/modes/arena/breach/Chaser.h"

namespace Reefgulp {

// The survival round's hunting shark: armed from the scene, it hunts while the round runs; its
// strike kills the shark and ends the round, whose scene starts again 3 s later.
class FollowPlayer : public Chaser {
 protected:
  bool RoundRunning() const override;
  void Strike() override;
};

}  // namespace Reefgulp
