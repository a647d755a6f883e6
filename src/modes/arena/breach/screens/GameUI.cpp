/*
 * Chooses and opens the panel that ends a round, and works out the coins it offers. The score is
 * read from the player through GameManagerFA at the moment the round ends. Two flags let the end
 * panel and the play count each happen once per instance.
 */
#include "src/modes/arena/breach/screens/GameUI.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/screens/FA_PanelLevelFailed.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Maulfin2 {

GameUI* GameUI::Instance() {
  return core::SceneInstance<GameUI>::Get();
}

void GameUI::Awake() {
  core::SceneInstance<GameUI>::SetFirst(*this);
}

void GameUI::OnDestroy() {
  core::SceneInstance<GameUI>::Clear(*this);
}

int GameUI::RewardOf(float score) {
  // The cast drops the fraction before the test: 0.9 becomes 0 and pays 5, while 1.9 pays 1.
  const int coins = static_cast<int>(score);
  return coins <= 0 ? 5 : coins;
}

void GameUI::FinriseGameOver(Reefgulp::ResultType resultType) {
  // Later calls are ignored even with another result, so the first result decides the panel.
  if (shown_) return;
  shown_ = true;
  auto* manager = Reefgulp::GameManagerFA::Instance();
  auto* player = manager ? manager->player.get() : nullptr;
  // Without a manager or player the score counts as 0, which pays 5 coins.
  const int reward = RewardOf(player ? player->count : 0);
  if (resultType == Reefgulp::ResultType::Lose) {
    Reefgulp::FA_PanelLevelFailed::Build(panelGameEndCanvas.get(), reward);
    return;
  }
  engine::GameObject& panel = LevelCompleteGlobal::Build(panelGameEndCanvas1080_1920.get());
  panel.GetComponent<LevelCompleteGlobal>()->InitRewardAmount(reward);
  spdlog::info("[breach] victory panel: {} coins", reward);
}

void GameUI::OnCloseLevelComplete() {
  if (closeCounted_) return;
  closeCounted_ = true;
  Reefgulp::GameManagerFA::AddGamePlayCounter();
}

}  // namespace Maulfin2
