/*
 * Runs a timed loop that ranks the creature list in place and passes that same list to the row
 * sets, which draw it in order. The loop waits before its first pass, so the rows stay untouched
 * for one delay after the start.
 */
#include "src/modes/arena/brawl/screens/Leaderboard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/screens/LeaderboardUI.h"

namespace Tidebrawl {

Leaderboard* Leaderboard::Instance() {
  return core::SceneInstance<Leaderboard>::Get();
}

void Leaderboard::Awake() {
  core::SceneInstance<Leaderboard>::SetFirst(*this);
}

void Leaderboard::OnDestroy() {
  core::SceneInstance<Leaderboard>::Clear(*this);
}

void Leaderboard::Start() {
  PlayerScoreList.clear();
  for (const auto& c : PlayersList)
    if (c) PlayerScoreList.push_back({c->gameObject().name(), c->score});
  StartCoroutine(RefreshRoutine());
}

void Leaderboard::Refresh() {
  // A creature whose object is gone leaves the list.
  std::erase_if(PlayersList, [](const auto& c) { return !c; });
  // The comparison reads through both handles, so the dead ones must be gone by now. The stable
  // sort keeps creatures with equal scores in their previous order, so tied rows do not swap
  // places between refreshes.
  std::stable_sort(PlayersList.begin(), PlayersList.end(),
                   [](const auto& a, const auto& b) { return a->score > b->score; });
  if (auto* rows = leaderboardUI.get()) rows->UpdateUI(PlayersList);
  const auto* manager = Tidebrawl::GameManager::Instance();
  if (manager && manager->isGameOver)
    if (auto* rows = leaderboardUITimeOver.get()) rows->UpdateUI(PlayersList);
}

engine::Routine Leaderboard::RefreshRoutine() {
  while (true) {
    co_await engine::WaitForSeconds(delay);
    Refresh();
  }
}

}  // namespace Tidebrawl
