#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Dunetrail {

class LeaderboardEntry;

// The standings at the end of a chase: a row per vehicle of the race, filled when it shows.
class GameOverLeaderBoard : public engine::Behaviour {
 public:
  std::vector<engine::Handle<LeaderboardEntry>> leaderboardEntries;

  void OnEnable() override;
};

}  // namespace Dunetrail
