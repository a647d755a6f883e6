#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/BrawlResult.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

class PlayerController;
class LeaderboardEntry;

// The live ranking of a Brawl round (panel 103): five rows, re-ranked by score every 0.2 s, the
// crown on the leader. Hiding the board stops its refresh, which freezes the ranking; the result
// screen takes it as the final ranking.
class GameLeaderBoard : public engine::Behaviour {
 public:
  static constexpr int kRows = 5;
  static constexpr float kRefreshDelay = 0.2f;

  static GameLeaderBoard* Sharedmanager();
  // The board template "GameLeaderBoard" (rows are made on its first frame).
  static engine::GameObject& Build(engine::Transform* parent);

  // Every creature of the round, best first after a refresh: the bots, then the player.
  std::vector<engine::Handle<PlayerController>> playersList;
  std::vector<engine::Handle<LeaderboardEntry>> arrLeaderBoardEntry;

  void InitPlayersList();
  // Sorts by score, best first (equal scores keep their order) and fills the rows.
  void RefreshLeaderboardUI();
  // The board's order as result entries (the player's name is "You").
  std::vector<BrawlResult::Entry> Ranking() const;
  // The name a row shows for a creature: "You" (localized) for the player, else the bot's name.
  static std::string NameOf(const PlayerController& creature);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine UpdateLeaderboardRoutine();
  engine::RoutineRunner::Id routine_ = 0;
};

}  // namespace Tidebrawl
