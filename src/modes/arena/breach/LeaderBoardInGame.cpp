/*
 * Ranks the live PlayerInfo handles by fishCount and writes them into the row widgets. Start adds
 * the player's shark to the public playersList, if it can be found, and begins a loop that waits
 * and then calls Refresh. Refresh drops dead handles, sorts, and fills the rows from the top.
 */
#include "src/modes/arena/breach/LeaderBoardInGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/screens/LeaderboardEntry.h"

namespace Reefgulp {

LeaderBoardInGame* LeaderBoardInGame::Instance() {
  return core::SceneInstance<LeaderBoardInGame>::Get();
}

void LeaderBoardInGame::Awake() {
  core::SceneInstance<LeaderBoardInGame>::SetFirst(*this);
}

void LeaderBoardInGame::OnDestroy() {
  core::SceneInstance<LeaderBoardInGame>::Clear(*this);
}

void LeaderBoardInGame::Start() {
  if (auto* manager = GameManagerFA::Instance())
    if (auto* player = manager->player.get())
      if (auto* info = player->gameObject().GetComponent<PlayerInfo>())
        playersList.push_back(info->handle<PlayerInfo>());
  StartCoroutine(RefreshLoop());
}

engine::Routine LeaderBoardInGame::RefreshLoop() {
  while (true) {
    co_await engine::WaitForSeconds(kRefreshSeconds);
    Refresh();
  }
}

void LeaderBoardInGame::Refresh() {
  // Must come first: the comparator and the row loop below use get() without a null check.
  std::erase_if(playersList, [](const engine::Handle<PlayerInfo>& p) { return !p.get(); });
  // A stable sort, so entries with equal counts keep their order from the last refresh instead of
  // swapping rows.
  std::stable_sort(playersList.begin(), playersList.end(),
                   [](const engine::Handle<PlayerInfo>& a, const engine::Handle<PlayerInfo>& b) {
                     return a.get()->fishCount > b.get()->fishCount;
                   });
  // With 8 entries and 5 rows the top 5 are written; with 3 entries, rows 4 and 5 are left as they
  // were.
  const size_t rows = std::min(playersList.size(), leaderboardEntries.size());
  for (size_t i = 0; i < rows; ++i) {
    auto* row = leaderboardEntries[i].get();
    PlayerInfo* info = playersList[i].get();
    if (row) row->SetUpEntry(PlayerInfo::NameOf(info->gameObject().name()), info->fishCount);
  }
}

}  // namespace Reefgulp
