#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Reefgulp {

// A creature of the round as the leaderboard lists it: the player's shark or a bot.
class PlayerInfo : public engine::Behaviour {
 public:
  int playerType = 0;
  std::string playerName;
  int playerLevel = 1;
  int fishCount = 0;  // the leaderboard score
  int killCount = 0;

  void Start() override;
  // The object's name up to its first "(".
  static std::string NameOf(const std::string& objectName);
};

}  // namespace Reefgulp
