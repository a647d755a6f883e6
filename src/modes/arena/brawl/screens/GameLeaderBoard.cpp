/*
 * Ranks the round's creatures by score and shows the top ones in a fixed set of rows. Start builds
 * the rows, takes the creature list from the match and starts a coroutine that sorts and redraws
 * after each delay. The creatures are held by handle, so one that is destroyed during the round
 * drops out at the next refresh. Ranking hands the same list out as result entries.
 */
#include "src/modes/arena/brawl/screens/GameLeaderBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/FXObjectPooler.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/screens/LeaderboardEntry.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/localization/LocalizationManager.h"

namespace Tidebrawl {

GameLeaderBoard* GameLeaderBoard::Sharedmanager() {
  return core::SceneInstance<GameLeaderBoard>::Get();
}

engine::GameObject& GameLeaderBoard::Build(engine::Transform* parent) {
  // Top right, under the clock.
  engine::GameObject& root = ShellUi::Rect("GameLeaderBoard", parent, {310, 560}, {420, 330});
  root.AddComponent<GameLeaderBoard>();
  return root;
}

void GameLeaderBoard::Awake() {
  // The first board keeps the instance; a later one does not replace it.
  if (!core::SceneInstance<GameLeaderBoard>::Get())
    core::SceneInstance<GameLeaderBoard>::Set(*this);
}

void GameLeaderBoard::OnDestroy() {
  core::SceneInstance<GameLeaderBoard>::Clear(*this);
}

void GameLeaderBoard::Start() {
  for (int i = 0; i < kRows; ++i) {
    engine::GameObject& row = LeaderboardEntry::Build(&transform(), i);
    auto* entry = row.GetComponent<LeaderboardEntry>();
    entry->SetPlayerIndex(i);
    arrLeaderBoardEntry.push_back(entry->handle<LeaderboardEntry>());
    // Rows stay hidden until the first refresh knows how many creatures there are.
    row.SetActive(false);
  }
  InitPlayersList();
  routine_ = StartCoroutine(UpdateLeaderboardRoutine());
}

// Takes the creatures present at this moment; one that joins later is not listed unless this runs
// again. The player goes in last, so in the first sort a bot with an equal score ranks above the
// player.
void GameLeaderBoard::InitPlayersList() {
  playersList.clear();
  auto* manager = Tidebrawl::GameManager::Instance();
  if (!manager) return;
  if (manager->botManager && manager->gameType == GameType::Regular)
    for (PlayerController* bot : manager->botManager->Bots())
      if (bot) playersList.push_back(bot->handle<PlayerController>());
  if (PlayerController* player = manager->player())
    playersList.push_back(player->handle<PlayerController>());
}

std::string GameLeaderBoard::NameOf(const PlayerController& creature) {
  if (creature.isHuman()) return LocalizationManager::GetInstance().getLocalizedString("You");
  return creature.PlayerName;
}

// Entries follow the order of the last refresh, but scores are read now, so a recent change can
// leave them out of order. Empty handles are skipped, as the list is cleaned only on refresh.
std::vector<BrawlResult::Entry> GameLeaderBoard::Ranking() const {
  std::vector<BrawlResult::Entry> out;
  for (const auto& c : playersList)
    if (c)
      out.push_back({c->isHuman() ? "You" : c->PlayerName, c->score, c->level, c->isHuman(), c});
  return out;
}

void GameLeaderBoard::RefreshLeaderboardUI() {
  // Creatures whose objects are gone (a bot eaten and removed) leave the list.
  std::erase_if(playersList, [](const auto& c) { return !c; });
  // The comparison reads through the handles, so the empty ones must be gone by now. A stable sort
  // keeps creatures with equal scores in their previous order, and their rows do not swap from one
  // refresh to the next.
  std::stable_sort(playersList.begin(), playersList.end(),
                   [](const auto& a, const auto& b) { return a->score > b->score; });
  for (int i = 0; i < static_cast<int>(arrLeaderBoardEntry.size()); ++i) {
    auto* row = arrLeaderBoardEntry[i].get();
    if (!row) continue;
    // A round with fewer creatures than rows (a bonus round has no bots) leaves the rest empty.
    const bool filled = i < static_cast<int>(playersList.size());
    row->gameObject().SetActive(filled);
    if (!filled) continue;
    PlayerController& c = *playersList[i];
    // After the sort the first entry is the leader, who gets the crown.
    if (i == 0)
      if (auto* pooler = FXObjectPooler::Instance()) pooler->SetCrownPosition(&c);
    row->SetUpEntry(NameOf(c), c.score);
  }
}

engine::Routine GameLeaderBoard::UpdateLeaderboardRoutine() {
  while (true) {
    // The wait comes first, so the board stays empty for one delay after Start. The loop has no
    // exit of its own.
    co_await engine::WaitForSeconds(kRefreshDelay);
    RefreshLeaderboardUI();
  }
}

}  // namespace Tidebrawl
