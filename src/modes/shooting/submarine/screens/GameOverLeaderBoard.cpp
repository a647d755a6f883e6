#include "src/modes/shooting/submarine/screens/GameOverLeaderBoard.h"

#include "engine/core/GameObject.h"
#include "src/modes/shooting/submarine/Player.h"
#include "src/modes/shooting/submarine/RaceManager.h"
#include "src/modes/shooting/submarine/screens/LeaderboardEntry.h"

namespace Dunetrail {

void GameOverLeaderBoard::OnEnable() {
  RaceManager* race = RaceManager::Instance();
  if (!race) return;
  // A row without a vehicle (fewer vehicles than rows, or one already removed) stays hidden.
  for (std::size_t i = 0; i < leaderboardEntries.size(); ++i) {
    LeaderboardEntry* row = leaderboardEntries[i].get();
    if (!row) continue;
    Player* vehicle = i < race->players.size() ? race->players[i].get() : nullptr;
    row->gameObject().SetActive(vehicle != nullptr);
    if (vehicle) row->SetUpEntry(vehicle->playerName, vehicle->killCount, 0);
  }
}

}  // namespace Dunetrail
