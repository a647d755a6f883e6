#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Reefgulp {

// The player's shark meeting a bot shark: both bite. The player loses a heart (Player), the bot
// 35 of its 100 health; the bite that empties the bot's bar counts one kill. A dead bot, rolling
// over as it sinks, bites no more and cannot be killed again.
class PlayerCollision : public engine::Behaviour {
 public:
  static constexpr float kBiteOnBot = 35.0f;

  std::string botName;  // the bot that bit the player last

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Reefgulp
