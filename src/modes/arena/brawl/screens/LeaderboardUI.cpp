/*
 * Copies a ranked creature list into a fixed set of rows and moves the crown effect to the leader.
 * The order of the given list is taken as the ranking; nothing is sorted here.
 */
#include "src/modes/arena/brawl/screens/LeaderboardUI.h"

#include "engine/core/GameObject.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/screens/GameLeaderBoard.h"
#include "src/modes/arena/brawl/screens/Leaderboard.h"
#include "src/modes/arena/brawl/screens/LeaderboardEntry.h"

namespace Tidebrawl {

void LeaderboardUI::OnEnable() {
  if (auto* board = Leaderboard::Instance()) leaderboard = board->handle<Leaderboard>();
}

void LeaderboardUI::UpdateUI(const std::vector<engine::Handle<PlayerController>>& players) {
  const auto* manager = Tidebrawl::GameManager::Instance();
  const bool over = manager && manager->isGameOver;
  // Stops at the shorter list: with 5 rows and 8 creatures the last 3 are left out, and spare rows
  // keep what they showed before.
  const std::size_t n = std::min(leaderboardList.size(), players.size());
  for (std::size_t i = 0; i < n; ++i) {
    PlayerController* c = players[i].get();
    LeaderboardEntry* row = leaderboardList[i].get();
    if (!c || !row) continue;
    if (auto* crown = c->CrownFx.get()) crown->SetActive(i == 0);
    const std::string name = GameLeaderBoard::NameOf(*c);
    row->SetUpEntry(name, c->score);
    // Laid over the normal look just set, with the same name and score.
    if (over) row->GameEndSetUpEntry(name, c->score);
  }
}

}  // namespace Tidebrawl
