#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Tidebrawl {

class Leaderboard;
class LeaderboardEntry;
class PlayerController;

// A set of ranking rows of the arena's second board. Row i shows the creature at place i of the
// list it is given; only the leader's own crown effect shows; after the round the rows take their
// end-of-round look as well.
class LeaderboardUI : public engine::Behaviour {
 public:
  std::vector<engine::Handle<LeaderboardEntry>> leaderboardList;
  // The scene's board, found when the rows are enabled.
  engine::Handle<Leaderboard> leaderboard;

  void UpdateUI(const std::vector<engine::Handle<PlayerController>>& players);

  void OnEnable() override;
};

}  // namespace Tidebrawl
