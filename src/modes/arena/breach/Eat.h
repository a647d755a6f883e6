#pragma once

#include "engine/core/Behaviour.h"

namespace Reefgulp {

// A bot shark's mouth: while the round runs it eats the fish and birds it touches (1 or 2 on the
// bot's leaderboard score each), snaps at the player, and turns the bot back at a wall.
class Eat : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Reefgulp
