#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Reefgulp {

class LeaderboardEntry;
class PlayerInfo;

// The round's small leaderboard: every 0.2 s the player and the bots sorted by fish count, highest
// first, written into the rows. It keeps refreshing after the round is over.
class LeaderBoardInGame : public engine::Behaviour {
 public:
  static constexpr float kRefreshSeconds = 0.2f;

  static LeaderBoardInGame* Instance();

  std::vector<engine::Handle<PlayerInfo>> playersList;
  std::vector<engine::Handle<LeaderboardEntry>> leaderboardEntries;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // One refresh: sort and write the rows.
  void Refresh();

 private:
  engine::Routine RefreshLoop();
};

}  // namespace Reefgulp
