#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/screens/PlayerScore.h"

namespace Tidebrawl {

class LeaderboardUI;
class PlayerController;

// The arena's second ranking, wired in the arena itself: every `delay` it sorts the scene's list
// of creatures by score, best first, and hands it to its row set; once the round is over also to
// its time-over row set. It only reads scores.
class Leaderboard : public engine::Behaviour {
 public:
  static constexpr float kDelay = 0.1f;

  // The scene's board, null when there is none.
  static Leaderboard* Instance();

  std::vector<engine::Handle<PlayerController>> PlayersList;
  engine::Handle<LeaderboardUI> leaderboardUI, leaderboardUITimeOver;
  float delay = kDelay;
  // The creatures' object names and scores when the board started.
  std::vector<PlayerScore> PlayerScoreList;

  // One refresh: sort, then the row sets.
  void Refresh();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine RefreshRoutine();
};

}  // namespace Tidebrawl
