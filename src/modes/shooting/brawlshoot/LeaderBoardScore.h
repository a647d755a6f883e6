#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A competitor of the BrawlShoot live leaderboard: the player's real score, or an enemy's
// invented one that rises by 3 to 10 every 5 to 9 seconds while the match runs (its kills do not
// count).
class LeaderBoardScore : public engine::Behaviour {
 public:
  int Score = 0;
  bool isBot = true;
  std::string name;
  float Timer_ = 0;

  void Start() override;
  void Update() override;
};
