#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/ResultType.h"
#include "src/services/networking/GameType.h"

namespace Tidebrawl {

class PlayerController;

// What the end of a Brawl match hands to the result screen: how it ended, the panel type
// (0 win, 1 bonus win, 2 killed), the player's numbers and the ranking of the creatures alive at
// the end.
struct BrawlResult {
  struct Entry {
    std::string name;
    int score = 0;
    int level = 1;
    bool isPlayer = false;
    engine::Handle<PlayerController> creature;
  };
  ResultType resultType = ResultType::TimeOver;
  GameType gameType = GameType::Regular;
  int panelType = 0;
  int mapIndex = 0;
  int score = 0;
  int kills = 0;      // bots the player killed
  int preyEaten = 0;  // humanKillCount
  std::vector<Entry> ranking;
};

}  // namespace Tidebrawl
