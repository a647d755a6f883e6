#pragma once

#include <string>

namespace Tidebrawl {

// A creature's name and score when the scene's second board first looks at the round.
struct PlayerScore {
  std::string Name;
  int Score = 0;
};

}  // namespace Tidebrawl
