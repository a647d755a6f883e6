#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class LeaderBoardScore;

// The BrawlShoot live leaderboard beside the match: five rows, refreshed every 0.2 s with the
// five best competitors by score (the enemies' invented scores and the player's real one). An
// enemy that has died and gone stays on the board with its last score.
class GameLeaderBoardIdle : public engine::Behaviour {
 public:
  static constexpr int kRows = 5;
  static constexpr float kRefresh = 0.2f;
  // A row shown for the player gets the highlight.
  static constexpr const char* kPlayerName = "You";

  // One competitor: its score holder while it lives, and what the board last read of it.
  struct Competitor {
    engine::Handle<LeaderBoardScore> score;
    std::string name;
    int lastScore = 0;
    bool isBot = true;
  };

  static GameLeaderBoardIdle* Sharedmanager();

  std::vector<Competitor> playersList;
  int PlayerIndex = -1;
  std::vector<engine::Handle<engine::GameObject>> arrLeaderBoardEntry;

  // The board's panel with its five rows, top row first.
  static engine::GameObject& Build(engine::Transform* parent);

  // The enemies that stay in the match (in child order), then the player.
  void InitPlayersList(const std::vector<LeaderBoardScore*>& enemies, LeaderBoardScore* player);
  void startRefresh();
  void RefreshLeaderboardUI();
  // Row index shows name and score; a row without a competitor is hidden.
  void SetUpEntry(int index, const std::string& playerName, int score);
  void UpdateLeaderBoardIndex(int index);
  static bool SortByScore(const Competitor& p1, const Competitor& p2);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine UpdateLeaderboardRoutine();
};
